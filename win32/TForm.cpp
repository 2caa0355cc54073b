/*
 * Builds the calculator window from its stored layout and stands between Windows and the controls.
 * windowProcedure ties the native window to its TForm and passes messages to HandleMessage, which
 * looks up the control concerned in controls_ and lets it answer. Controls enter that list from
 * their own constructors, while owned_ keeps the objects alive. Sizes are stored at 96 pixels per
 * inch and go through Scaled, so a change of density works out fonts, places and the outer size
 * again from the stored values.
 */
#include "TForm.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "control_appearance.h"
#include "desktop_contrast.h"
#include "guarded.h"
#include "hints.h"
#include "tab_order.h"
#include "wide_text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <uxtheme.h>

#ifndef WM_DPICHANGED
// The Windows headers declare this message only for newer target systems.
#define WM_DPICHANGED 0x02E0
#endif

namespace {

constexpr wchar_t FormClass[] = L"TForm";

// The mode of contrast the system is in now, as the application reads it.
common::ContrastMode contrastNow()
{
    const TApplication* application = TApplication::Instance();
    return application ? application->ReadContrast() : layer::systemContrast();
}

} // namespace

TForm::TForm(const common::FormLayout& layout)
    : layout_(layout)
{
    // Runs once, for the first form; a failed registration is remembered as well, so later forms
    // throw without trying again.
    static const ATOM registered = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, L"MAINICON");
        if (!windowClass.hIcon)
            windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // Windows expects a system colour here as its index plus one, so that index 0 is not taken
        // for a null brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClass;
        return RegisterClassExW(&windowClass);
    }();
    if (!registered)
        throw std::runtime_error("Cannot register the window class of the calculator window");
    // WM_NCCREATE arrives during this call and fills window_ from the pointer passed last, so
    // window_ is what gets tested, not the returned handle.
    CreateWindowExW(WS_EX_CONTROLPARENT, FormClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!window_)
        throw std::runtime_error("Cannot create the calculator window");
    // Controls scale themselves and choose fonts while they are built, so the density and the
    // form's own font must be known before createControls.
    pixelsPerInch_ = layer::densityOf(Handle());
    font_ = { layer::wideText(layout.fontFamily), layout.fontPixelSize };
    setCaption(layout.caption);
    createControls(layout);
    SetOuterBounds(layout.outerRect);
    ApplyTabOrder();
    // Comes after createControls because it colours the controls it finds by name.
    SetContrast(contrastNow());
}

void TForm::createControls(const common::FormLayout& layout)
{
    // Each constructor adds its control to controls_ through addControl; owned_ takes the finished
    // object.
    for (const common::ControlLayout& entry : layout.controls) {
        switch (entry.kind) {
        case common::ControlKind::Label:
            owned_.push_back(std::make_unique<TLabel>(*this, entry));
            break;
        case common::ControlKind::Edit:
            owned_.push_back(std::make_unique<TEdit>(*this, entry));
            break;
        case common::ControlKind::Button:
            owned_.push_back(std::make_unique<TButton>(*this, entry));
            break;
        }
    }
}

TForm::~TForm() = default;

void TForm::SetOuterBounds(common::Rect outer)
{
    // Kept unscaled so that changeDensity can work out the size again. Only width and height are
    // scaled: at 144 pixels per inch a width of 400 becomes 600, while left and top are used as
    // they are.
    outer_ = outer;
    SetWindowPos(Handle(), nullptr, outer.left, outer.top, Scaled(outer.width),
        Scaled(outer.height), SWP_NOZORDER | SWP_NOACTIVATE);
    // Moved to a screen of another density, the window takes that one.
    if (const UINT here = layer::densityOf(Handle()); here != pixelsPerInch_)
        changeDensity(here, nullptr);
}

void TForm::setCaption(std::string_view utf8)
{
    SetWindowTextW(Handle(), layer::wideText(utf8).c_str());
}

void TForm::SetContrast(common::ContrastMode mode)
{
    // Windows' high-contrast themes draw the controls in the system's colours; Wine keeps its own
    // visual style, whose buttons stay white. So the controls drop their style while in the mode,
    // asking for one of no name (Wine takes no empty name), and take the system's back after.
    if (mode != contrast_) {
        const wchar_t* style = mode == common::ContrastMode::High ? L" " : nullptr;
        for (const TControl* control : controls_)
            SetWindowTheme(control->Handle(), style, style);
    }
    // Done even when the mode is the same, because the system's colours may have changed within
    // it.
    contrast_ = mode;
    paint_ = layer::Paint(common::windowColours(layout_, mode));
    for (const common::ControlLayout& entry : layout_.controls)
        if (TControl* control = ControlNamed(entry.name))
            control->paint(common::controlColours(entry, mode));
    paintHints();
    // A window not yet shown is drawn whole when it is.
    if (IsWindowVisible(Handle()))
        RedrawWindow(
            Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::paintHints()
{
    if (hints_)
        layer::paintHints(hints_.get(), common::hintColours(contrast_));
}

int TForm::Scaled(int pixels) const noexcept
{
    // MulDiv rounds to the nearest pixel: 11 at 120 pixels per inch is 13.75 and gives 14.
    return MulDiv(pixels, static_cast<int>(pixelsPerInch_), 96);
}

HFONT TForm::FontFor(const TFontRequest& font)
{
    // A request without a family takes the form's font whole, so its own height is ignored.
    const TFontRequest& wanted = font.family.empty() ? font_ : font;
    // Requests are compared by unscaled height, so the cache is valid for one density only and
    // changeDensity empties it. fonts_ owns the fonts; callers only borrow the handle.
    for (const CachedFont& cached : fonts_)
        if (cached.request.family == wanted.family
            && cached.request.pixelHeight == wanted.pixelHeight)
            return cached.font.get();
    const int height = Scaled(wanted.pixelHeight > 0 ? wanted.pixelHeight : 11);
    fonts_.push_back({ wanted, layer::createFont(wanted.family, height) });
    return fonts_.back().font.get();
}

void TForm::ApplyTabOrder()
{
    layer::orderTabStops(controls_);
}

void TForm::SetHint(const TControl& control, const std::wstring& text)
{
    if (!hints_) {
        hints_ = layer::createHints(Handle());
        // The hint window may be made after SetContrast has run, so it takes the current colours
        // at once.
        paintHints();
    }
    layer::setHint(hints_.get(), Handle(), control.Handle(), text);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    TApplication* application = TApplication::Instance();
    switch (message) {
    case WM_ERASEBKGND:
        // Until the first SetContrast there is no paint, and the class brush fills the background.
        if (paint_) {
            RECT area;
            GetClientRect(Handle(), &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, paint_.Brush());
            return 1;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (TControl* control = controlOf(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->colours(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_COMMAND:
        // Enter and Esc reach a window as the commands IDOK and IDCANCEL, which name no control.
        if (TControl* control = controlOf(reinterpret_cast<HWND>(lParam))) {
            control->notified(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT)
            if (TControl* control = controlOf(reinterpret_cast<HWND>(wParam)))
                if (HCURSOR cursor = control->cursor()) {
                    SetCursor(cursor);
                    // TRUE ends the handling, so the child window does not put its own cursor
                    // back.
                    return TRUE;
                }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused && IsChild(Handle(), focused))
                lastFocus_ = focused;
        } else if (!HIWORD(wParam)) {
            // A nonzero high word means the window is minimised, where no control should take the
            // focus. Returning 0 keeps DefWindowProcW from focusing the form itself.
            restoreFocus();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_CLOSE:
        // The window is only hidden, not destroyed: the application owns the form and frees it
        // after the quit message has ended its loop.
        ShowWindow(Handle(), SW_HIDE);
        if (application && application->MainForm() == this)
            PostQuitMessage(0);
        return 0;
    case WM_SETTINGCHANGE:
        if (application)
            application->ReadRegionalSettings();
        // High contrast turned on or off (SPI_SETHIGHCONTRAST), or any other setting.
        if (const common::ContrastMode mode = contrastNow(); mode != contrast_)
            SetContrast(mode);
        break;
    case WM_SYSCOLORCHANGE:
        // The controls are told too, as Windows tells only the top-level windows; then all are
        // painted anew in the system's new colours, in the mode the system is now in.
        for (const TControl* control : controls_)
            SendMessageW(control->Handle(), WM_SYSCOLORCHANGE, 0, 0);
        if (hints_)
            SendMessageW(hints_.get(), WM_SYSCOLORCHANGE, 0, 0);
        SetContrast(contrastNow());
        break;
    case WM_DPICHANGED:
        changeDensity(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        // This number is registered at run time, so it cannot be a case label.
        if (application && message == application->TaskbarCreatedMessage()) {
            application->ReadRegionalSettings();
            return 0;
        }
        break;
    }
    return DefWindowProcW(Handle(), message, wParam, lParam);
}

LRESULT CALLBACK TForm::windowProcedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* created
            = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->window_.reset(window);
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE, when no form is attached yet.
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Windows has taken the window back; nothing may reach the form through it any more.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // Released rather than reset, since the window is already being destroyed and must not be
        // destroyed again.
        form->window_.release();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // This procedure is noexcept, so an exception leaving it would end the program; the handler
    // therefore runs inside the guard.
    return layer::guarded([&] { return form->HandleMessage(message, wParam, lParam); });
}

UINT TForm::addControl(TControl& control)
{
    // The control has no window yet, so controlOf cannot find it until its CreateWindowExW call
    // has returned.
    controls_.push_back(&control);
    return nextControlId_++;
}

void TForm::removeControl(TControl& control) noexcept
{
    std::erase(controls_, &control);
    // Handle() is still valid here, because the control's window_ is destroyed only after its
    // destructor's body.
    if (lastFocus_ == control.Handle())
        lastFocus_ = nullptr;
}

TControl* TForm::ControlNamed(std::string_view name) const noexcept
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
        [name](const TControl* control) { return control->Name() == name; });
    return found != controls_.end() ? *found : nullptr;
}

TControl* TForm::controlOf(HWND window) const noexcept
{
    // A control still being built has a null handle and would otherwise match a message that names
    // no window.
    if (!window)
        return nullptr;
    const auto found = std::find_if(controls_.begin(), controls_.end(),
        [window](const TControl* control) { return control->Handle() == window; });
    return found != controls_.end() ? *found : nullptr;
}

void TForm::placeAll()
{
    for (TControl* control : controls_) {
        // The font goes first, because a label sizes itself to its caption when placed.
        control->applyFont();
        control->place();
    }
}

void TForm::changeDensity(UINT pixelsPerInch, const RECT* suggested)
{
    // Set before anything else, as Scaled and FontFor read it. The old fonts stay alive in
    // oldFonts until the function returns, by which time placeAll has given the controls new ones.
    pixelsPerInch_ = pixelsPerInch;
    // The controls let go of the old fonts before they are deleted.
    const std::vector<CachedFont> oldFonts = std::exchange(fonts_, {});
    placeAll();
    // WM_DPICHANGED brings the rectangle Windows proposes; without one the size comes from outer_
    // and the window stays where it is.
    if (suggested)
        SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
            suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(Handle(), nullptr, 0, 0, Scaled(outer_.width), Scaled(outer_.height),
            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void TForm::restoreFocus()
{
    // The remembered window counts only while it is still a child of this form; otherwise the
    // first tab stop is taken, and with none the focus is left alone.
    HWND target = lastFocus_ && IsChild(Handle(), lastFocus_) ? lastFocus_ : nullptr;
    if (!target)
        target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (target)
        SetFocus(target);
}

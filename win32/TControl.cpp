/*
 * Wraps one child window of the form: the constructor builds it from a layout entry, and the form
 * then asks it to move, change its font or colours, or handle a notification. The place stays in
 * bounds_ at 96 pixels per inch and is scaled by the form on each use. A control enlists with the
 * form before its window exists and leaves the list in its destructor.
 */
#include "TControl.h"

#include "TForm.h"
#include "wide_text.h"

#include <stdexcept>

TControl::TControl(TForm& form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
    const common::ControlLayout& entry)
    : form_(form)
    , name_(entry.name)
    , buddy_(entry.buddy)
{
    const UINT id = form.addControl(*this);
    // Made where it stands, at the window's density, so that it is placed once.
    bounds_ = entry.rect;
    window_.reset(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style,
        form.Scaled(bounds_.left), form.Scaled(bounds_.top), form.Scaled(bounds_.width),
        form.Scaled(bounds_.height), form.Handle(),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr));
    if (!window_) {
        // The destructor does not run when the constructor throws, so the form must forget the
        // control here.
        form.removeControl(*this);
        throw std::runtime_error("Cannot create a control of the calculator window");
    }
    setText(entry.text);
    font_ = { layer::wideText(entry.fontFamily), entry.fontPixelSize };
    applyFont();
    if (entry.tabPosition)
        SetTabOrder(*entry.tabPosition);
}

TControl::~TControl()
{
    form_.removeControl(*this);
}

void TControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    // Decides only whether Tab stops here; the order changes when the form next runs
    // ApplyTabOrder.
    style = order >= 0 ? (style | WS_TABSTOP) : (style & ~LONG_PTR { WS_TABSTOP });
    SetWindowLongPtrW(Handle(), GWL_STYLE, style);
}

std::string TControl::text() const
{
    const int length = GetWindowTextLengthW(Handle());
    // One more for the terminating null: "12" needs 3 characters, and the resize below keeps the 2
    // copied.
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(Handle(), wide.data(), length + 1);
    wide.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return layer::utf8Text(wide);
}

void TControl::setText(std::string_view utf8)
{
    SetWindowTextW(Handle(), layer::wideText(utf8).c_str());
}

void TControl::place()
{
    SetWindowPos(Handle(), nullptr, form_.Scaled(bounds_.left), form_.Scaled(bounds_.top),
        form_.Scaled(bounds_.width), form_.Scaled(bounds_.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH TControl::colours(HDC dc)
{
    if (!paint_)
        return nullptr;
    SetTextColor(dc, paint_.Text());
    SetBkColor(dc, paint_.Background());
    SetBkMode(dc, OPAQUE);
    return paint_.Brush();
}

void TControl::paint(const common::Colours& colours)
{
    // Redraws nothing; TForm::SetContrast does that once the controls have their colours.
    paint_ = layer::Paint(colours);
}

void TControl::notified(WORD)
{
}

HCURSOR TControl::cursor() const
{
    return nullptr;
}

void TControl::applyFont()
{
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(form_.FontFor(font_)),
        IsWindowVisible(Handle()));
}

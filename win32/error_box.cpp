#include "error_box.h"

#include "owned_handle.h"
#include "ui/line_breaking.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace layer {

namespace {

// Up to this many characters, a message whose words each fit the box's width shows in the
// standard message box, which keeps the system's own look; it breaks lines only between words
// and neither scrolls nor keeps within the screen, so a longer message goes to the box below.
constexpr std::size_t standardBoxLength = 400;

// The identifiers of the box's icon and text, those of the standard message box's.
constexpr int iconId = 0x14;
constexpr int textId = 0xFFFF;
constexpr int scrollBarId = 0x100;

// Widths as the box draws its lines: in its font, as GDI measures a run of text.
class DcMeasure final : public ui::TextMeasure {
public:
    explicit DcMeasure(HDC dc)
        : dc_(dc)
    {
    }

    double Width(std::u16string_view run) override
    {
        SIZE size {};
        GetTextExtentPoint32W(
            dc_, reinterpret_cast<const wchar_t*>(run.data()), static_cast<int>(run.size()), &size);
        return size.cx;
    }

    bool IsMark(char16_t character) override
    {
        const wchar_t wide = character;
        WORD type = 0;
        return GetStringTypeW(CT_CTYPE3, &wide, 1, &type) && (type & C3_NONSPACING);
    }

private:
    HDC dc_;
};

// Sizes in pixels at the system's density, as the standard message box takes them.
struct Metrics {
    int margin = 0;
    int icon = 0;
    int scrollBar = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int lineHeight = 0;
};

// The dialog template of the box: no controls, which it makes itself once it knows the message's
// size; the class is the system's dialog class, as the standard message box's. Visible from the
// start, as the standard box is, so that it is shown and drawn as soon as it is made, not once
// the window has drawn whatever it still had to (under Wine, a field of a million characters
// takes most of a second to draw itself as it loses the focus to the button clicked).
struct alignas(DWORD) EmptyDialogTemplate {
    DLGTEMPLATE header { WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 0, 0,
        0, 0, 0 };
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

// The box for a message too long for the standard one: the stop icon, the message broken into
// lines, drawn a screenful at a time, with a scroll bar where it is taller than two thirds of the
// screen, and one OK button.
class LongErrorBox {
public:
    LongErrorBox(const std::wstring& title, const std::wstring& message, HFONT font,
        const Metrics& metrics, ui::BrokenLines broken, const RECT& workArea)
        : title_(title)
        , message_(message)
        , font_(font)
        , metrics_(metrics)
        , lines_(std::move(broken.lines))
        , widest_(static_cast<int>(std::ceil(broken.widest)))
        , workArea_(workArea)
    {
        const int heightLimit = static_cast<int>(workArea.bottom - workArea.top) * 2 / 3;
        visibleLines_
            = std::clamp(heightLimit / metrics.lineHeight, 1, static_cast<int>(lines_.size()));
        top_ = lastTop();
        std::size_t longest = 0;
        for (const ui::LineSpan& line : lines_)
            longest = std::max(longest, line.length);
        advances_.resize(longest);
    }

    // Shows the box over `owner` until it is answered; where Windows cannot make it, the
    // standard message box shows the message as well as it can.
    void Run(HWND owner)
    {
        EmptyDialogTemplate dialog;
        if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, procedure,
                reinterpret_cast<LPARAM>(this))
            == -1)
            MessageBoxW(owner, message_.c_str(), title_.c_str(), MB_ICONERROR | MB_OK);
    }

private:
    static INT_PTR CALLBACK procedure(
        HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* box = reinterpret_cast<LongErrorBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (!box)
            return FALSE;
        switch (message) {
        case WM_INITDIALOG:
            box->build(dialog);
            return FALSE; // the focus is given to OK
        case WM_DRAWITEM:
            if (wParam != textId)
                return FALSE;
            box->draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_VSCROLL:
            box->scroll(LOWORD(wParam));
            return TRUE;
        case WM_MOUSEWHEEL:
            box->turnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return TRUE;
        case WM_COMMAND:
            // OK, Enter and Space on OK; Esc and the close box ask for IDCANCEL.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                EndDialog(dialog, IDOK);
            return TRUE;
        default:
            return FALSE;
        }
    }

    bool scrolls() const noexcept { return static_cast<int>(lines_.size()) > visibleLines_; }
    int lastTop() const noexcept { return static_cast<int>(lines_.size()) - visibleLines_; }

    HWND child(HWND dialog, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id,
        RECT place) const noexcept
    {
        const HWND window = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style,
            place.left, place.top, place.right - place.left, place.bottom - place.top, dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return window;
    }

    // Makes the controls where they stand, OK the one that takes the focus, so that Enter and
    // Space always press it, and places the box in the middle of the screen, within it.
    void build(HWND dialog) noexcept
    {
        const Metrics& m = metrics_;
        SetWindowTextW(dialog, title_.c_str());
        const int scrollBar = scrolls() ? m.scrollBar : 0;
        const int textWidth = std::max(widest_, 1);
        const int textHeight = visibleLines_ * m.lineHeight;
        const int textLeft = m.margin + m.icon + m.margin;
        const int textTop = m.margin + std::max(0, (m.icon - textHeight) / 2);
        const int clientWidth
            = std::max(textLeft + textWidth + scrollBar + m.margin, m.buttonWidth + 2 * m.margin);
        const int buttonTop = m.margin + std::max(m.icon, textHeight) + m.margin;
        const int clientHeight = buttonTop + m.buttonHeight + m.margin;

        const HWND icon = child(dialog, L"STATIC", nullptr, SS_ICON, iconId,
            { m.margin, m.margin, m.margin + m.icon, m.margin + m.icon });
        SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
        // The whole message is the text's own, for a screen reader and for a copy; the box draws
        // only the lines in view.
        text_ = child(dialog, L"STATIC", message_.c_str(), SS_OWNERDRAW | SS_NOPREFIX, textId,
            { textLeft, textTop, textLeft + textWidth, textTop + textHeight });
        const int buttonLeft = (clientWidth - m.buttonWidth) / 2;
        const HWND ok
            = child(dialog, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK,
                { buttonLeft, buttonTop, buttonLeft + m.buttonWidth, buttonTop + m.buttonHeight });
        if (scrollBar) {
            const int left = textLeft + textWidth;
            scrollBar_ = child(dialog, L"SCROLLBAR", nullptr, SBS_VERT, scrollBarId,
                { left, textTop, left + scrollBar, textTop + textHeight });
            SCROLLINFO range { sizeof range, SIF_ALL, 0, static_cast<int>(lines_.size()) - 1,
                static_cast<UINT>(visibleLines_), top_, 0 };
            SetScrollInfo(scrollBar_, SB_CTL, &range, FALSE);
        }

        RECT outer { 0, 0, clientWidth, clientHeight };
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
        const int width = outer.right - outer.left;
        const int height = outer.bottom - outer.top;
        const RECT& work = workArea_;
        const int left = std::max(work.left, (work.left + work.right - width) / 2);
        const int top = std::max(work.top, (work.top + work.bottom - height) / 2);
        SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
        SetFocus(ok);
        // The standard box's sound, as it opens.
        MessageBeep(MB_ICONERROR);
    }

    // Draws the lines in view, each over the box's own colour, every character at the place its
    // measured width gives: left to place them itself, Wine's GDI draws a line a few pixels
    // wider than it measures it, which would cut its end.
    void draw(const DRAWITEMSTRUCT& item) const noexcept
    {
        const HDC dc = item.hDC;
        const win32::SelectedObject font(dc, font_);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        RECT row = item.rcItem;
        for (int shown = 0; shown < visibleLines_; ++shown) {
            const ui::LineSpan& line = lines_[static_cast<std::size_t>(top_ + shown)];
            row.bottom = row.top + metrics_.lineHeight;
            const wchar_t* characters = message_.data() + line.start;
            const int length = static_cast<int>(line.length);
            SIZE extent {};
            GetTextExtentExPointW(dc, characters, length, 0, nullptr, advances_.data(), &extent);
            for (int at = length - 1; at > 0; --at)
                advances_[static_cast<std::size_t>(at)]
                    -= advances_[static_cast<std::size_t>(at - 1)];
            ExtTextOutW(dc, row.left, row.top, ETO_OPAQUE | ETO_CLIPPED, &row, characters,
                static_cast<UINT>(length), advances_.data());
            row.top = row.bottom;
        }
        row.bottom = item.rcItem.bottom;
        if (row.top < row.bottom)
            FillRect(dc, &row, GetSysColorBrush(COLOR_3DFACE));
    }

    void scrollTo(int line) noexcept
    {
        line = std::clamp(line, 0, lastTop());
        if (line == top_)
            return;
        top_ = line;
        SCROLLINFO position { sizeof position, SIF_POS, 0, 0, 0, top_, 0 };
        SetScrollInfo(scrollBar_, SB_CTL, &position, TRUE);
        InvalidateRect(text_, nullptr, FALSE);
    }

    void scroll(WORD request) noexcept
    {
        switch (request) {
        case SB_LINEUP:
            return scrollTo(top_ - 1);
        case SB_LINEDOWN:
            return scrollTo(top_ + 1);
        case SB_PAGEUP:
            return scrollTo(top_ - visibleLines_);
        case SB_PAGEDOWN:
            return scrollTo(top_ + visibleLines_);
        case SB_TOP:
            return scrollTo(0);
        case SB_BOTTOM:
            return scrollTo(lastTop());
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit position, for a message of more lines than a message's 16 bits hold.
            SCROLLINFO track { sizeof track, SIF_TRACKPOS, 0, 0, 0, 0, 0 };
            GetScrollInfo(scrollBar_, SB_CTL, &track);
            return scrollTo(track.nTrackPos);
        }
        default:
            return;
        }
    }

    void turnWheel(int delta) noexcept
    {
        if (!scrollBar_)
            return;
        UINT linesPerNotch = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
        const int step = linesPerNotch == WHEEL_PAGESCROLL
            ? visibleLines_
            : static_cast<int>(std::min<UINT>(linesPerNotch, 0x10000));
        wheel_ += delta;
        const int notches = wheel_ / WHEEL_DELTA;
        wheel_ -= notches * WHEEL_DELTA;
        scrollTo(top_ - notches * step);
    }

    const std::wstring& title_;
    const std::wstring& message_;
    HFONT font_;
    Metrics metrics_;
    std::vector<ui::LineSpan> lines_;
    // Where draw() works out the width of each character of a line: as long as the longest.
    mutable std::vector<int> advances_;
    int widest_ = 0;
    RECT workArea_;
    int visibleLines_ = 1;
    int top_ = 0;
    int wheel_ = 0;
    HWND text_ = nullptr;
    HWND scrollBar_ = nullptr;
};

} // namespace

void ShowErrorBox(HWND owner, const std::wstring& title, const std::wstring& message)
{
    // The standard message box's font, sizes and screen.
    NONCLIENTMETRICSW nonClient {};
    nonClient.cbSize = sizeof nonClient;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof nonClient, &nonClient, 0);
    const win32::OwnedFont font(CreateFontIndirectW(&nonClient.lfMessageFont));
    const win32::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const win32::SelectedObject selected(dc.get(), font.get());
    TEXTMETRICW text {};
    GetTextMetricsW(dc.get(), &text);
    const int pixelsPerInch = GetDeviceCaps(dc.get(), LOGPIXELSY);
    const auto scaled = [&](int pixels) { return MulDiv(pixels, pixelsPerInch, 96); };
    Metrics metrics;
    metrics.margin = scaled(11);
    metrics.icon = GetSystemMetrics(SM_CXICON);
    metrics.scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    metrics.lineHeight = std::max<int>(text.tmHeight, 1);
    metrics.buttonHeight = scaled(23);
    SIZE okSize {};
    GetTextExtentPoint32W(dc.get(), L"OK", 2, &okSize);
    metrics.buttonWidth = std::max<int>(scaled(75), okSize.cx + 2 * metrics.margin);

    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // At most three quarters of the screen's width and two thirds of its height, so that the box,
    // its icon, button and frame stand within the screen.
    const int widthLimit
        = std::max<int>((work.right - work.left) * 3 / 4 - metrics.icon - metrics.scrollBar, 1);
    DcMeasure measure(dc.get());
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' text is UTF-16");
    ui::BrokenLines broken = ui::BreakIntoLines(
        { reinterpret_cast<const char16_t*>(message.data()), message.size() }, widthLimit, measure);
    // A character wider than the limit, which stands alone on its line, is cut rather than let
    // the box out of the screen.
    broken.widest = std::min<double>(broken.widest, widthLimit);
    const int heightLimit = static_cast<int>(work.bottom - work.top) * 2 / 3;
    const bool fitsStandardBox = message.size() <= standardBoxLength && !broken.brokenInsideAWord
        && static_cast<int>(broken.lines.size()) * metrics.lineHeight <= heightLimit;
    if (fitsStandardBox) {
        MessageBoxW(owner, message.c_str(), title.c_str(), MB_ICONERROR | MB_OK);
        return;
    }
    LongErrorBox box(title, message, font.get(), metrics, std::move(broken), work);
    box.Run(owner);
}

} // namespace layer

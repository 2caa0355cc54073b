#include "long_error_box.h"

#include "common/error_box_size.h"
#include "owned_handle.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace layer {

namespace {

// The identifiers of the box's icon and text, those of the standard message box's.
constexpr int iconId = 0x14;
constexpr int textId = 0xFFFF;
constexpr int scrollBarId = 0x100;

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
        const ErrorBoxMetrics& metrics, common::BrokenLines broken, const RECT& workArea)
        : title_(title)
        , message_(message)
        , font_(font)
        , metrics_(metrics)
        , lines_(std::move(broken.lines))
        , widest_(static_cast<int>(std::ceil(broken.widest)))
        , workArea_(workArea)
    {
        const int heightLimit
            = common::errorBoxHeightLimit(static_cast<int>(workArea.bottom - workArea.top));
        visibleLines_
            = std::clamp(heightLimit / metrics.lineHeight, 1, static_cast<int>(lines_.size()));
        top_ = lastTop();
        std::size_t longest = 0;
        for (const common::LineSpan& line : lines_)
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
        const ErrorBoxMetrics& m = metrics_;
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
        const layer::SelectedObject font(dc, font_);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        RECT row = item.rcItem;
        for (int shown = 0; shown < visibleLines_; ++shown) {
            const common::LineSpan& line = lines_[static_cast<std::size_t>(top_ + shown)];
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
    ErrorBoxMetrics metrics_;
    std::vector<common::LineSpan> lines_;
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

void ShowLongErrorBox(HWND owner, const std::wstring& title, const std::wstring& message,
    HFONT font, const ErrorBoxMetrics& metrics, common::BrokenLines broken, const RECT& workArea)
{
    LongErrorBox box(title, message, font, metrics, std::move(broken), workArea);
    box.Run(owner);
}

} // namespace layer

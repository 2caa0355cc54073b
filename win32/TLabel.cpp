#include "win32/TLabel.h"

#include "win32/TForm.h"
#include "win32/wide_text.h"

TLabel::TLabel(TForm& form)
    : TControl(form, L"STATIC", SS_LEFT | SS_NOPREFIX)
    , brush_(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)))
    , color_(GetSysColor(COLOR_BTNFACE))
    , fontColor_(GetSysColor(COLOR_WINDOWTEXT))
{
}

void TLabel::SetCaption(std::string_view utf8)
{
    setText(utf8);
    place();
}

void TLabel::SetColor(COLORREF color)
{
    color_ = color;
    brush_.reset(CreateSolidBrush(color));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::SetFontColor(COLORREF color)
{
    fontColor_ = color;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::place()
{
    const std::wstring caption = win32::wideText(Caption());
    const win32::WindowDc dc(Handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const win32::SelectedObject selected(dc.get(), font);
    RECT size {};
    DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &size,
        DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SetWindowPos(Handle(), nullptr, form().Scaled(Bounds().left), form().Scaled(Bounds().top),
        size.right, size.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH TLabel::colours(HDC dc)
{
    SetTextColor(dc, fontColor_);
    SetBkColor(dc, color_);
    SetBkMode(dc, OPAQUE);
    return brush_.get();
}

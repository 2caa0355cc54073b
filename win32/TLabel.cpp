#include "TLabel.h"

#include "TForm.h"
#include "wide_text.h"

#include <optional>

namespace {

COLORREF colorOf(const std::optional<ui::Rgb>& color, int systemColor)
{
    return color ? RGB(color->red, color->green, color->blue) : GetSysColor(systemColor);
}

} // namespace

TLabel::TLabel(TForm& form, const ui::ControlLayout& entry)
    : TControl(form, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, entry)
    , brush_(CreateSolidBrush(colorOf(entry.color, COLOR_BTNFACE)))
    , color_(colorOf(entry.color, COLOR_BTNFACE))
    , fontColor_(colorOf(entry.fontColor, COLOR_WINDOWTEXT))
{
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

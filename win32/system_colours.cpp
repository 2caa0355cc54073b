#include "system_colours.h"

#include <variant>

namespace win32 {

ui::ContrastMode systemContrast()
{
    HIGHCONTRASTW highContrast {};
    highContrast.cbSize = sizeof highContrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0))
        return ui::ContrastMode::Normal;
    return (highContrast.dwFlags & HCF_HIGHCONTRASTON) ? ui::ContrastMode::High
                                                       : ui::ContrastMode::Normal;
}

COLORREF systemColor(ui::SystemColor color) noexcept
{
    switch (color) {
    case ui::SystemColor::Window:
    case ui::SystemColor::Field:
        return GetSysColor(COLOR_WINDOW);
    case ui::SystemColor::WindowText:
    case ui::SystemColor::FieldText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case ui::SystemColor::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case ui::SystemColor::ButtonText:
        return GetSysColor(COLOR_BTNTEXT);
    case ui::SystemColor::Hint:
        return GetSysColor(COLOR_INFOBK);
    case ui::SystemColor::HintText:
        break;
    }
    return GetSysColor(COLOR_INFOTEXT);
}

COLORREF colorOf(const ui::PaintColor& color) noexcept
{
    if (const auto* layoutColor = std::get_if<ui::Rgb>(&color))
        return RGB(layoutColor->red, layoutColor->green, layoutColor->blue);
    return systemColor(std::get<ui::SystemColor>(color));
}

Paint::Paint(const ui::Colours& colours)
    : background_(colorOf(colours.background))
    , text_(colorOf(colours.text))
    , brush_(CreateSolidBrush(background_))
{
}

} // namespace win32

/*
 * Turns colour choices into the COLORREF values GDI takes, and reports whether high contrast is
 * on. A colour is either fixed RGB or a system role looked up at each call, while Paint resolves
 * its pair once, when constructed.
 */
#include "system_colours.h"

#include <variant>

namespace layer {

common::ContrastMode systemContrast()
{
    HIGHCONTRASTW highContrast {};
    // Must be set before the call, which checks it; a failed query counts as normal contrast.
    highContrast.cbSize = sizeof highContrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0))
        return common::ContrastMode::Normal;
    return (highContrast.dwFlags & HCF_HIGHCONTRASTON) ? common::ContrastMode::High
                                                       : common::ContrastMode::Normal;
}

COLORREF systemColor(common::SystemColor color) noexcept
{
    switch (color) {
    case common::SystemColor::Window:
    case common::SystemColor::Field:
        return GetSysColor(COLOR_WINDOW);
    case common::SystemColor::WindowText:
    case common::SystemColor::FieldText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case common::SystemColor::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case common::SystemColor::ButtonText:
        return GetSysColor(COLOR_BTNTEXT);
    case common::SystemColor::Hint:
        return GetSysColor(COLOR_INFOBK);
    case common::SystemColor::HintText:
        break;
    }
    // HintText comes here by its break, which leaves every path with a return value.
    return GetSysColor(COLOR_INFOTEXT);
}

COLORREF colorOf(const common::PaintColor& color) noexcept
{
    if (const auto* layoutColor = std::get_if<common::Rgb>(&color))
        return RGB(layoutColor->red, layoutColor->green, layoutColor->blue);
    return systemColor(std::get<common::SystemColor>(color));
}

// The brush is made from background_, so that member has to be declared before brush_: members are
// initialised in declaration order.
Paint::Paint(const common::Colours& colours)
    : background_(colorOf(colours.background))
    , text_(colorOf(colours.text))
    , brush_(CreateSolidBrush(background_))
{
}

} // namespace layer

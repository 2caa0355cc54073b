/*
 * Reads the high-contrast setting afresh on each call and keeps nothing between calls.
 */
#include "desktop_contrast.h"

#include "winapi.h"

namespace layer {

common::ContrastMode systemContrast()
{
    HIGHCONTRASTW highContrast {};
    // Windows requires the structure's size here before the call.
    highContrast.cbSize = sizeof highContrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0))
        return common::ContrastMode::Normal;
    return (highContrast.dwFlags & HCF_HIGHCONTRASTON) ? common::ContrastMode::High
                                                       : common::ContrastMode::Normal;
}

} // namespace layer

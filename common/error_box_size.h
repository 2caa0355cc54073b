#pragma once

// How large an error box may grow, on every toolkit: at most three quarters of the screen's width
// and two thirds of its height, so that the box, its icon, button and frame stand within the
// screen. A longer message scrolls.
namespace common {

// The widest the box's message and icon together may be, in pixels, on a screen `screenWidth`
// pixels wide.
constexpr int errorBoxWidthLimit(int screenWidth) noexcept
{
    return screenWidth * 3 / 4;
}

// The tallest the box's message may be, in pixels, on a screen `screenHeight` pixels high.
constexpr int errorBoxHeightLimit(int screenHeight) noexcept
{
    return screenHeight * 2 / 3;
}

} // namespace common

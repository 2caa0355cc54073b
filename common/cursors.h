#pragma once

#include <array>

// The drag cursor's picture, which each layer draws, since no system lends one: a black arrow
// with a white outline, and below it a small rectangle, white with a black border, on a 32-pixel
// square that is otherwise transparent. Its hot spot is the arrow's tip, the top left corner.
namespace common {

// A point of the cursor's square, in pixels from its top left corner.
struct CursorPoint {
    int x;
    int y;
};

// The side of the cursor's square, in pixels.
inline constexpr int DragCursorSize = 32;

// The corners of the arrow, its tip first.
inline constexpr std::array<CursorPoint, 7> DragCursorArrow { { { 0, 0 }, { 0, 15 }, { 4, 11 },
    { 7, 17 }, { 9, 16 }, { 6, 10 }, { 11, 10 } } };

// The rectangle below the arrow: its top left pixel and its size, border included.
inline constexpr CursorPoint DragCursorBoxCorner { 5, 19 };
inline constexpr int DragCursorBoxWidth = 11;
inline constexpr int DragCursorBoxHeight = 8;

} // namespace common

/*
 * Copies a rectangle of the screen into memory once and answers later questions about colours from
 * that copy. The constructor blits the screen into a 32-bit bitmap and converts each pixel to a
 * COLORREF; both searches read through at(), so their areas must lie within the one copied.
 */
#include "screen_pixels.h"

#include "win32/owned_handle.h"

#include <cstdint>

namespace window_test {

ScreenPixels::ScreenPixels(RECT area)
    : area_(area)
    , pixels_(static_cast<std::size_t>((area.right - area.left) * (area.bottom - area.top)))
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const layer::WindowDc screen(nullptr);
    layer::OwnedMemoryDc copy(CreateCompatibleDC(screen.get()));
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    // A negative height stores the top row first, as at() expects.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    layer::OwnedBitmap image(
        CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const layer::SelectedObject selected(copy.get(), image.get());
    BitBlt(copy.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    // GDI may batch the blit, so it is flushed before the bits are read directly.
    GdiFlush();
    const auto* row = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t bgr = row[i];
        // The bitmap keeps blue in the low byte, COLORREF red: 0x00FF8000 becomes 0x000080FF.
        pixels_[i] = RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    }
}

COLORREF ScreenPixels::at(POINT point) const
{
    // With left 10, top 20 and width 100, point (12, 21) is index 102.
    const int width = area_.right - area_.left;
    return pixels_[static_cast<std::size_t>(
        (point.y - area_.top) * width + (point.x - area_.left))];
}

bool ScreenPixels::any(RECT area, COLORREF color) const
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at({ x, y }) == color)
                return true;
    return false;
}

bool ScreenPixels::findOtherThan(RECT area, COLORREF color, POINT& found) const
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at({ x, y }) != color) {
                found = { x, y };
                return true;
            }
    return false;
}

} // namespace window_test

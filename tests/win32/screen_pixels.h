#pragma once

#include "win32/winapi.h"

#include <vector>

namespace window_test {

// The pixels of the screen in an area, as a user sees them, read once when made.
class ScreenPixels {
public:
    // Reads the screen's pixels in `area`, in screen coordinates.
    explicit ScreenPixels(RECT area);

    // The colour at `point` in screen coordinates, within the area read.
    COLORREF at(POINT point) const;

    // Whether some pixel of `area`, in screen coordinates within the area read, has `color`.
    bool any(RECT area, COLORREF color) const;

    // The first pixel of `area`, row by row, whose colour is not `color`, if any.
    bool findOtherThan(RECT area, COLORREF color, POINT& found) const;

private:
    RECT area_;
    std::vector<COLORREF> pixels_;
};

} // namespace window_test

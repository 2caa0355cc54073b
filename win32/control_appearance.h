#pragma once

#include "common/contrast.h"
#include "owned_handle.h"
#include "winapi.h"

#include <string>

namespace layer {

// The density of the screen where `window` stands, in pixels per inch. Windows before 10 know
// only the one density of the whole desktop.
UINT densityOf(HWND window);

// The font `family`, `height` pixels high; where it has no Cyrillic, which the captions need,
// Microsoft Sans Serif of that height stands in for it.
OwnedFont createFont(const std::wstring& family, int height);

// The system's colour `color` as it stands now (GetSysColor): window and window text for the
// window and its captions, the same for fields, button face and button text, info background and
// info text for hints.
COLORREF systemColor(common::SystemColor color) noexcept;

// `color` as Windows gives it: a colour of the layout as it is, one of the system's as it stands
// now.
COLORREF colorOf(const common::PaintColor& color) noexcept;

// What a window or a control is painted with: its common::Colours as they stand when it is made,
// and a brush of the background's colour. The system's colours are taken once: after they change,
// a new one is made.
class Paint {
public:
    // Nothing: the control's class paints in its own colours.
    Paint() noexcept = default;
    explicit Paint(const common::Colours& colours);

    // Whether there is anything to paint with.
    explicit operator bool() const noexcept { return static_cast<bool>(brush_); }

    COLORREF Background() const noexcept { return background_; }
    COLORREF Text() const noexcept { return text_; }
    HBRUSH Brush() const noexcept { return brush_.get(); }

private:
    COLORREF background_ = 0;
    COLORREF text_ = 0;
    OwnedBrush brush_;
};

} // namespace layer

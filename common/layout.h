#pragma once

// A window's stored layout as plain data, the same for every toolkit: what generate_layout.py makes
// of a Qt Designer form at build time. Positions and sizes are pixels at 96 pixels per inch; texts
// are UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The mouse cursors a control may show over itself.
enum class TCursor {
    crDefault, // the toolkit's arrow
    crDrag, // an arrow with a small rectangle below it, its hot spot at the arrow's tip
    crCross, // the system's cross-hair
};

namespace common {

// A rectangle: its top-left corner and its size.
struct Rect {
    int left;
    int top;
    int width;
    int height;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A colour by its red, green and blue parts.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The kinds of control a window is built from.
enum class ControlKind {
    Label, // a caption (TLabel)
    Edit, // a single-line edit field (TEdit)
    Button, // a push button (TButton)
};

// One control of a window.
struct ControlLayout {
    std::string_view name; // the member it becomes, "Edit1"
    ControlKind kind;
    Rect rect; // in the window's client area
    std::string_view text; // a label's or button's caption, a field's first text
    std::optional<Rgb> color; // its own background; none: the toolkit's for its kind
    std::optional<Rgb> fontColor; // its own text colour; none: the toolkit's for its kind
    std::string_view fontFamily; // its own font, or else the window's
    int fontPixelSize; // its own font's height in pixels, or else the window's
    std::string_view hint; // shown while the pointer rests on it; empty: none
    TCursor cursor; // the mouse cursor over it
    std::optional<int> tabPosition; // its place in the tab order from 0; none: Tab passes it by
    std::string_view buddy; // a label: the control it names for a screen reader; else empty
};

// A window and its controls.
struct FormLayout {
    std::string_view name; // the window's name in the form, "TForm1"
    Rect outerRect; // on the screen, the frame included
    std::string_view caption;
    Rgb color; // of the client area
    std::string_view
        fontFamily; // of the window, which its controls share unless they have their own
    int fontPixelSize; // of that font
    std::span<const ControlLayout> controls; // in the order the window creates them
    std::span<const std::string_view> tabOrder; // the names of the controls Tab visits, in order
};

} // namespace common

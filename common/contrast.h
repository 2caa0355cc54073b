#pragma once

#include "common/layout.h"

#include <variant>

// Which colours the window is painted in, whatever the toolkit: the stored layout's own while the
// system shows its normal colours, and only the system's while the user has asked every program
// for them (the system's high-contrast mode). Each layer asks its system for the mode and paints
// what this says; none decides a colour of its own.
namespace common {

// Whether the system shows its normal colours or the user has asked every program for the
// system's own colours, chosen to be read by a person with low vision.
enum class ContrastMode {
    Normal,
    High,
};

// The system's colours, in pairs made to be read together: each background with the text colour
// the system draws on it.
enum class SystemColor {
    Window, // the window's client area and its captions
    WindowText,
    Field, // an edit field
    FieldText,
    ButtonFace,
    ButtonText,
    Hint, // a hint shown while the pointer rests on a control
    HintText,
};

// A colour to paint with: one the layout gives, or one of the system's.
using PaintColor = std::variant<Rgb, SystemColor>;

// What a part of the window is painted in.
struct Colours {
    PaintColor background;
    PaintColor text;
    friend constexpr bool operator==(const Colours&, const Colours&) = default;
};

// The window's client area and the text drawn on it: the layout's colour with the system's window
// text in Normal; the system's window and window text in High.
Colours windowColours(const FormLayout& form, ContrastMode mode);

// A control built from `control`: in Normal, the colours its entry gives, and the system's for
// its kind where it gives none; in High, the system's for its kind alone. A label's are the
// window's and window text, a field's the field's and field text, a button's the button face and
// button text.
Colours controlColours(const ControlLayout& control, ContrastMode mode);

// A hint: the system's hint colours in either mode, as the layout gives none.
Colours hintColours(ContrastMode mode);

} // namespace common

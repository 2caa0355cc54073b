#pragma once

// The calculator window as it must look, written out by hand and not read from Unit1.ui, so that
// a value lost or changed on its way through the stored layout, its generator or a toolkit layer
// shows as a difference. The layout table's test and every window test on each toolkit hold what
// they see against it. Places and sizes are pixels at 96 pixels per inch; texts are UTF-8.

#include "common/layout.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace expected {

// A colour that the system gives, not the window: each toolkit has its own value for it.
enum class SystemColour {
    clWindow, // the background of a field
    clBtnFace, // the face of a button
    clWindowText, // text in the window's font
};

// A colour of the window's own, by its red, green and blue parts, or the system's.
using Colour = std::variant<common::Rgb, SystemColour>;

// A font: its family, its height in pixels and the colour of its text.
struct Font {
    std::string_view family;
    int pixelHeight;
    Colour colour;
};

// The window itself.
struct Form {
    std::string_view name; // its class
    common::Rect outer; // on the screen, the frame included
    std::string_view caption;
    common::Rgb colour; // of the client area
    Font font; // which the controls share unless they have their own
};

// One control.
struct Control {
    std::string_view name;
    common::ControlKind kind;
    common::Rect rect; // in the window's client area
    std::string_view text; // caption, or a field's first text
    Colour colour; // background
    Font font;
    std::string_view hint; // empty: the control shows none
    TCursor cursor;
    std::optional<int> tabOrder; // from 0; none: Tab passes it by
};

inline constexpr Font WindowFont { "MS Sans Serif", 11, SystemColour::clWindowText };
inline constexpr Font FieldLabelFont { "MS Sans Serif", 19, common::Rgb { 255, 0, 0 } };
inline constexpr Font AnswerLabelFont { "MS Sans Serif", 19, common::Rgb { 255, 255, 0 } };
inline constexpr common::Rgb FieldLabelColour { 128, 255, 255 };
inline constexpr common::Rgb AnswerLabelColour { 0, 255, 0 };

inline constexpr Form Form1 {
    .name = "TForm1",
    .outer = { 455, 210, 551, 325 },
    .caption = "Калькулятор",
    .colour = { 200, 70, 15 },
    .font = WindowFont,
};

// The ten controls, in the order the window creates them.
inline constexpr std::array<Control, 10> Controls { {
    { "Label1", common::ControlKind::Label, { 208, 16, 125, 24 }, "Первое число", FieldLabelColour,
        FieldLabelFont, "", TCursor::crDefault, std::nullopt },
    { "Label2", common::ControlKind::Label, { 208, 56, 123, 24 }, "Второе число", FieldLabelColour,
        FieldLabelFont, "", TCursor::crDefault, std::nullopt },
    { "Label3", common::ControlKind::Label, { 208, 104, 57, 24 }, "Ответ", AnswerLabelColour,
        AnswerLabelFont, "", TCursor::crDefault, std::nullopt },
    { "Edit1", common::ControlKind::Edit, { 16, 16, 169, 21 }, "", SystemColour::clWindow,
        WindowFont, "", TCursor::crDefault, 0 },
    { "Edit2", common::ControlKind::Edit, { 16, 56, 169, 21 }, "", SystemColour::clWindow,
        WindowFont, "", TCursor::crDefault, 1 },
    { "Edit3", common::ControlKind::Edit, { 16, 96, 169, 21 }, "", SystemColour::clWindow,
        WindowFont, "", TCursor::crDefault, 2 },
    { "Button2", common::ControlKind::Button, { 96, 160, 57, 33 }, "--", SystemColour::clBtnFace,
        WindowFont, "Вычитание", TCursor::crDrag, 3 },
    { "Button3", common::ControlKind::Button, { 176, 160, 57, 33 }, "x", SystemColour::clBtnFace,
        WindowFont, "Умножение", TCursor::crCross, 4 },
    { "Button4", common::ControlKind::Button, { 256, 160, 49, 33 }, "/", SystemColour::clBtnFace,
        WindowFont, "Деление", TCursor::crCross, 5 },
    { "Button1", common::ControlKind::Button, { 24, 160, 49, 33 }, "+", SystemColour::clBtnFace,
        WindowFont, "Сложение", TCursor::crDrag, 6 },
} };

// The control named `name`; throws std::out_of_range when the window has none of that name.
inline const Control& control(std::string_view name)
{
    for (const Control& entry : Controls)
        if (entry.name == name)
            return entry;
    throw std::out_of_range("no control named " + std::string(name));
}

} // namespace expected

#pragma once

#include "common/contrast.h"
#include "common/layout.h"

#include <QPalette>
#include <string_view>

class QColor;
class QRect;
class QString;
class QWidget;

namespace layer {

// A UTF-8 text of the layout as the toolkit's string.
QString fromUtf8(std::string_view text);

// The toolkit's rectangle for a rectangle of the layout.
QRect rectOf(common::Rect rect);

// The toolkit's colour for a colour of the layout.
QColor colorOf(common::Rgb color);

// The roles of the toolkit's palette in which a control of `kind` draws its background and its
// text; a window draws in those of a label.
struct PaintedRoles {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};
PaintedRoles paintedRoles(common::ControlKind kind);

// The role of the application palette that holds the system's colour `color`.
QPalette::ColorRole paletteRole(common::SystemColor color);

// Paints `control` in `colours`, drawn in the palette roles `roles`: a colour of the layout
// becomes the control's own; one of the system's is the application palette's, which the control
// inherits (through its window, which then has none of its own in that role). Every other
// colour stays as inherited.
void paint(QWidget& control, const common::Colours& colours, PaintedRoles roles);

// Gives `control` the font `family` at `pixels` pixels high at 96 pixels per inch; on a denser
// screen the toolkit scales it with everything else.
void setFont(QWidget& control, std::string_view family, int pixels);

// Gives a control what every kind takes from its entry: its name, its place and size in the
// window, and its font.
void placeControl(QWidget& control, const common::ControlLayout& entry);

} // namespace layer

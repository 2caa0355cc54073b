#pragma once

#include "ui/layout.h"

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
QRect rectOf(ui::Rect rect);

// The toolkit's colour for a colour of the layout.
QColor colorOf(ui::Rgb color);

// Gives `control` its own `color` for `role`; the other colours stay as inherited.
void setOwnColor(QWidget& control, QPalette::ColorRole role, const QColor& color);

// Gives `control` the font `family` at `pixels` pixels high at 96 pixels per inch; on a denser
// screen the toolkit scales it with everything else.
void setFont(QWidget& control, std::string_view family, int pixels);

// Gives a control what every kind takes from its entry: its name, its place and size in the
// window, and its font.
void placeControl(QWidget& control, const ui::ControlLayout& entry);

} // namespace layer

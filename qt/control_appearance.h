#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace ui {

// Gives `control` its own `color` for `role`; the other colours stay as inherited.
void setOwnColor(QWidget& control, QPalette::ColorRole role, const QColor& color);

// Gives `control` its font at `pixels` pixels high at 96 pixels per inch; on a denser screen the
// toolkit scales it with everything else.
void setFontPixelSize(QWidget& control, int pixels);

} // namespace ui

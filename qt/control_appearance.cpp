#include "ui/control_appearance.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ui {

void setOwnColor(QWidget& control, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = control.palette();
    colours.setColor(role, color);
    control.setPalette(colours);
}

void setFontPixelSize(QWidget& control, int pixels)
{
    QFont sized = control.font();
    sized.setPixelSize(pixels);
    control.setFont(sized);
}

} // namespace ui

#include "control_appearance.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace layer {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect rectOf(ui::Rect rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

QColor colorOf(ui::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

void setOwnColor(QWidget& control, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = control.palette();
    colours.setColor(role, color);
    control.setPalette(colours);
}

void setFont(QWidget& control, std::string_view family, int pixels)
{
    QFont font = control.font();
    font.setFamilies({ fromUtf8(family) });
    font.setPixelSize(pixels);
    control.setFont(font);
}

void placeControl(QWidget& control, const ui::ControlLayout& entry)
{
    control.setObjectName(fromUtf8(entry.name));
    control.setGeometry(rectOf(entry.rect));
    setFont(control, entry.fontFamily, entry.fontPixelSize);
}

} // namespace layer

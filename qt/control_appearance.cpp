/*
 * Turns the layout's plain values into Qt's types and applies them to widgets. The conversions at
 * the top keep no state; paint and placeControl build on them, and neither needs the other to have
 * run first. For colours, a control's kind selects a pair of palette roles, and paint fills a
 * fresh palette for just those two.
 */
#include "control_appearance.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace layer {

QString fromUtf8(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect rectOf(common::Rect rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

QColor colorOf(common::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

PaintedRoles paintedRoles(common::ControlKind kind)
{
    switch (kind) {
    case common::ControlKind::Label:
        return { QPalette::Window, QPalette::WindowText };
    case common::ControlKind::Edit:
        return { QPalette::Base, QPalette::Text };
    case common::ControlKind::Button:
        // Shares the return below, which also catches a kind that has no case of its own.
        break;
    }
    return { QPalette::Button, QPalette::ButtonText };
}

QPalette::ColorRole paletteRole(common::SystemColor color)
{
    switch (color) {
    case common::SystemColor::Window:
        return QPalette::Window;
    case common::SystemColor::WindowText:
        return QPalette::WindowText;
    case common::SystemColor::Field:
        return QPalette::Base;
    case common::SystemColor::FieldText:
        return QPalette::Text;
    case common::SystemColor::ButtonFace:
        return QPalette::Button;
    case common::SystemColor::ButtonText:
        return QPalette::ButtonText;
    case common::SystemColor::Hint:
        return QPalette::ToolTipBase;
    case common::SystemColor::HintText:
        break;
    }
    return QPalette::ToolTipText;
}

namespace {

void paintRole(QPalette& own, QPalette::ColorRole role, const common::PaintColor& color)
{
    if (const auto* layoutColor = std::get_if<common::Rgb>(&color)) {
        own.setColor(role, colorOf(*layoutColor));
        return;
    }
    // Drawn in the role that holds the system's colour, it is inherited as it stands; drawn in
    // another, it is the application palette's colour of that one.
    const QPalette::ColorRole system = paletteRole(std::get<common::SystemColor>(color));
    // A label background of SystemColor::Field gives Base, which differs from Window, so the
    // application's Base colour is copied into Window; SystemColor::Window matches and sets
    // nothing. The copy stays as it is until the control is painted again.
    if (system != role)
        own.setColor(role, QGuiApplication::palette().color(system));
}

} // namespace

void paint(QWidget& control, const common::Colours& colours, PaintedRoles roles)
{
    // An empty palette has no role of its own: every colour not set here is inherited.
    QPalette own;
    paintRole(own, roles.background, colours.background);
    paintRole(own, roles.text, colours.text);
    // Replaces the control's previous own palette, so colours set by an earlier call do not
    // linger.
    control.setPalette(own);
}

void setFont(QWidget& control, std::string_view family, int pixels)
{
    // Starting from the current font keeps its other attributes, such as weight and italics.
    QFont font = control.font();
    font.setFamilies({ fromUtf8(family) });
    font.setPixelSize(pixels);
    control.setFont(font);
}

void placeControl(QWidget& control, const common::ControlLayout& entry)
{
    control.setObjectName(fromUtf8(entry.name));
    control.setGeometry(rectOf(entry.rect));
    setFont(control, entry.fontFamily, entry.fontPixelSize);
}

} // namespace layer

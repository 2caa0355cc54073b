#include "ui/TLabel.h"

#include "ui/control_appearance.h"

#include <QEvent>
#include <QShowEvent>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
}

void TLabel::setColor(const QColor& color)
{
    ui::setOwnColor(*this, QPalette::Window, color);
}

void TLabel::setFontColor(const QColor& color)
{
    ui::setOwnColor(*this, QPalette::WindowText, color);
}

void TLabel::setFontPixelSize(int pixels)
{
    ui::setFontPixelSize(*this, pixels);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
}

void TLabel::showEvent(QShowEvent* event)
{
    // The stored layout sets the caption after the size, so the size follows when shown.
    resize(sizeHint());
    QLabel::showEvent(event);
}

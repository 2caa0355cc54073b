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
    if (event->type() == QEvent::FontChange && isVisible())
        fitCaption();
}

void TLabel::showEvent(QShowEvent* event)
{
    // The stored layout gives the size before the font and the caption, so the size it gave is
    // taken, and the caption fitted, when the label is first shown.
    if (!layoutSizeTaken_) {
        layoutSizeTaken_ = true;
        if (testAttribute(Qt::WA_Resized))
            layoutSize_ = size();
    }
    fitCaption();
    QLabel::showEvent(event);
}

void TLabel::fitCaption()
{
    // The layout's size is that of the caption in the layout's own font. A stand-in font that
    // runs a little narrower or shorter keeps that size; one that needs more room grows the
    // label, so that the caption is never cut.
    resize(sizeHint().expandedTo(layoutSize_));
}

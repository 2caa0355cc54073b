#include "TLabel.h"

#include "TForm.h"
#include "control_appearance.h"

#include <QEvent>
#include <QShowEvent>

TLabel::TLabel(TForm& owner, const common::ControlLayout& entry)
    : QLabel(&owner)
    , layoutSize_(entry.rect.width, entry.rect.height)
{
    setAutoFillBackground(true);
    layer::placeControl(*this, entry);
    setText(layer::fromUtf8(entry.text));
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible())
        fitCaption();
}

void TLabel::showEvent(QShowEvent* event)
{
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

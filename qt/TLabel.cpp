#include "TLabel.h"

#include "TForm.h"
#include "control_appearance.h"

#include <QEvent>
#include <QShowEvent>

TLabel::TLabel(TForm& owner, const ui::ControlLayout& entry)
    : QLabel(&owner)
{
    setAutoFillBackground(true);
    layer::placeControl(*this, entry);
    if (entry.color)
        layer::setOwnColor(*this, QPalette::Window, layer::colorOf(*entry.color));
    if (entry.fontColor)
        layer::setOwnColor(*this, QPalette::WindowText, layer::colorOf(*entry.fontColor));
    setText(layer::fromUtf8(entry.text));
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
}

void TLabel::showEvent(QShowEvent* event)
{
    // The size follows the caption, which the layout sets after the size.
    resize(sizeHint());
    QLabel::showEvent(event);
}

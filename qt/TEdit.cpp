#include "ui/TEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <limits>

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // A field has no length limit of its own; the toolkit's default would stop at 32767.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool byLeftPress = event->reason() == Qt::MouseFocusReason
        && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    // A closing context menu gives the focus back to the field it never really left.
    const bool backFromMenu = event->reason() == Qt::PopupFocusReason;
    if (!byLeftPress && !backFromMenu)
        selectAll();
}

#include "ui/TEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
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

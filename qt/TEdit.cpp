#include "TEdit.h"

#include "TForm.h"
#include "control_appearance.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <limits>

TEdit::TEdit(TForm& owner, const ui::ControlLayout& entry)
    : QLineEdit(&owner)
{
    // A field has no length limit of its own; the toolkit's default would stop at 32767.
    setMaxLength(std::numeric_limits<int>::max());
    layer::placeControl(*this, entry);
    SetText(entry.text);
}

std::string TEdit::Text() const
{
    return text().toStdString();
}

void TEdit::SetText(std::string_view utf8)
{
    setText(layer::fromUtf8(utf8));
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

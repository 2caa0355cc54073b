#include "TEdit.h"

#include "TForm.h"
#include "announcement.h"
#include "common/pasted_text.h"
#include "control_appearance.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>
#include <string_view>

namespace {

// What a single-line field keeps of a pasted `text`.
QString firstLine(const QString& text)
{
    const std::u16string_view whole(QStringView(text).utf16(), std::size_t(text.size()));
    return text.left(qsizetype(common::firstLine(whole).size()));
}

} // namespace

TEdit::TEdit(TForm& owner, const common::ControlLayout& entry)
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

void TEdit::Announce()
{
    // Named as a screen reader names the field itself: by its label.
    const QString name = QAccessible::queryAccessibleInterface(this)->text(QAccessible::Name);
    layer::announce(*this, name.isEmpty() ? text() : name + u' ' + text());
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

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection, where the window system has one (X11).
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is bound to the toolkit's own paste, which keeps line breaks.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                [this] { pasteFirstLine(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLineOnly;
    firstLineOnly.setText(firstLine(event->mimeData()->text()));
    QDropEvent trimmed(event->position(), event->possibleActions(), &firstLineOnly,
        event->buttons(), event->modifiers(), event->type());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}

void TEdit::pasteFirstLine(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // As the toolkit's own paste: nothing to do for an empty clipboard and no selection.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(firstLine(pasted));
}

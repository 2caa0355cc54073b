#include "error_box_accessible.h"

#include "error_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <iterator>
#include <vector>

namespace layer {

namespace {

// A part of the box that gives the box's message as one of its texts: the box itself as its value,
// an alert, as the toolkit's message box does; the message view as its name, a label. The message
// is the one given, not the view's lines with the breaks the box made, nor rebuilt from the view's
// document; it is shared, not copied, so that a screen reader's question about a message of a
// million characters costs no more than passing it on.
class AccessibleMessagePart : public QAccessibleWidget {
public:
    AccessibleMessagePart(
        QWidget* part, QAccessible::Role role, const ErrorBox& box, QAccessible::Text messageAs)
        : QAccessibleWidget(part, role)
        , message_(box.Message())
        , messageAs_(messageAs)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == messageAs_ ? message_ : QAccessibleWidget::text(kind);
    }

protected:
    const QString& message() const noexcept { return message_; }

private:
    QString message_; // the box's own, which never changes; held here so as not to outlive it
    QAccessible::Text messageAs_;
};

// The message's offset of the position `position` in the view's document, whose blocks are the
// message's lines `lines`. While the box is being built its document and its lines may not match
// yet, and a screen reader may already ask: a position outside them gives the nearest offset.
int messageOffset(
    const QTextDocument& document, const std::vector<common::LineSpan>& lines, int position)
{
    if (lines.empty())
        return 0;
    const QTextBlock block = document.findBlock(std::max(position, 0));
    if (!block.isValid())
        return int(lines.back().start + lines.back().length);
    const common::LineSpan& line
        = lines[std::min(std::size_t(block.blockNumber()), lines.size() - 1)];
    return int(line.start) + std::clamp(position - block.position(), 0, int(line.length));
}

// The position in the view's document of the message's offset `offset`, within the message; an
// offset inside one of the message's own line breaks is at the end of the line before it. A line
// the document does not hold yet gives its end.
int documentPosition(
    const QTextDocument& document, const std::vector<common::LineSpan>& lines, int offset)
{
    const auto after = std::upper_bound(lines.begin(), lines.end(), std::size_t(offset),
        [](std::size_t at, const common::LineSpan& line) { return at < line.start; });
    if (after == lines.begin())
        return 0;
    const common::LineSpan& line = *std::prev(after);
    const QTextBlock block = document.findBlockByNumber(int(after - lines.begin()) - 1);
    if (!block.isValid())
        return document.characterCount() - 1;
    const int column = std::min({ offset - int(line.start), int(line.length), block.length() - 1 });
    return block.position() + column;
}

// The message view, read by a screen reader as text too: by character, word or line, with the
// caret and the selection a mouse makes in it, at offsets in the message as given.
class AccessibleMessageView final : public AccessibleMessagePart, public QAccessibleTextInterface {
public:
    AccessibleMessageView(QPlainTextEdit* view, const ErrorBox& box)
        : AccessibleMessagePart(view, QAccessible::StaticText, box, QAccessible::Name)
        , box_(box)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return AccessibleMessagePart::interface_cast(type);
    }

    int characterCount() const override { return int(message().size()); }

    QString text(int startOffset, int endOffset) const override
    {
        const int end = endOffset < 0 ? characterCount() : std::min(endOffset, characterCount());
        const int start = std::clamp(startOffset, 0, end);
        return message().mid(start, end - start);
    }

    using AccessibleMessagePart::text;

    int cursorPosition() const override { return toMessage(view().textCursor().position()); }

    void setCursorPosition(int position) override { select(position, position); }

    int selectionCount() const override { return view().textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view().textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = toMessage(cursor.selectionStart());
        *endOffset = toMessage(cursor.selectionEnd());
    }

    void addSelection(int startOffset, int endOffset) override { select(startOffset, endOffset); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            select(startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setCursorPosition(cursorPosition());
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at(view().document());
        at.setPosition(toDocument(offset));
        QRect character = view().cursorRect(at);
        character.setWidth(view().fontMetrics().horizontalAdvance(message().at(offset)));
        character.moveTopLeft(view().viewport()->mapToGlobal(character.topLeft()));
        return character;
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inView = view().viewport()->mapFromGlobal(point);
        if (!view().viewport()->rect().contains(inView))
            return -1;
        return toMessage(view().cursorForPosition(inView).position());
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        select(startIndex, endIndex);
        view().ensureCursorVisible();
    }

    // Lines are those the box shows, so that a screen reader reviewing the box line by line
    // meets lines of the box's width, not the whole message as one line; other boundaries are
    // the toolkit's.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(
                offset, boundaryType, startOffset, endOffset);
        return line(lineOf(offset), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(
                offset, boundaryType, startOffset, endOffset);
        return line(lineOf(offset) - 1, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(
                offset, boundaryType, startOffset, endOffset);
        return line(lineOf(offset) + 1, startOffset, endOffset);
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        // One run of plain text.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QPlainTextEdit& view() const { return *static_cast<QPlainTextEdit*>(widget()); }

    int toMessage(int position) const
    {
        return messageOffset(*view().document(), lines(), position);
    }

    int toDocument(int offset) const
    {
        return documentPosition(
            *view().document(), lines(), std::clamp(offset, 0, characterCount()));
    }

    // The number of the line the box shows with the message's offset `offset`; an offset inside
    // one of the message's own line breaks is on the line before it.
    int lineOf(int offset) const
    {
        const auto after = std::upper_bound(lines().begin(), lines().end(),
            std::size_t(std::clamp(offset, 0, characterCount())),
            [](std::size_t at, const common::LineSpan& line) { return at < line.start; });
        return int(after - lines().begin()) - 1;
    }

    // The box's line `number` as the message's text from `*startOffset` to `*endOffset`, with the
    // spaces and the line break of the message's own that end it, so that line after line reads
    // the whole message; an empty text at -1, -1 for a line the box does not have.
    QString line(int number, int* startOffset, int* endOffset) const
    {
        if (number < 0 || std::size_t(number) >= lines().size()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = int(lines()[std::size_t(number)].start);
        *endOffset = std::size_t(number) + 1 < lines().size()
            ? int(lines()[std::size_t(number) + 1].start)
            : characterCount();
        return message().mid(*startOffset, *endOffset - *startOffset);
    }

    // Selects the message from `startOffset` to `endOffset`, the caret at the end.
    void select(int startOffset, int endOffset)
    {
        QTextCursor cursor = view().textCursor();
        cursor.setPosition(toDocument(startOffset));
        cursor.setPosition(toDocument(endOffset), QTextCursor::KeepAnchor);
        view().setTextCursor(cursor);
    }

    // The box's lines as they are now: a screen reader may ask while the box is still being
    // built, before it has broken its message into lines. The box outlives its view.
    const std::vector<common::LineSpan>& lines() const noexcept { return box_.Lines(); }

    const ErrorBox& box_;
};

} // namespace

QAccessibleInterface* accessibleErrorBoxPart(const QString& className, QObject* object)
{
    // Asked for every class of every object that a screen reader meets: decided by name first.
    if (className == QLatin1String("QDialog")) {
        if (auto* box = dynamic_cast<ErrorBox*>(object))
            return new AccessibleMessagePart(
                box, QAccessible::AlertMessage, *box, QAccessible::Value);
    } else if (className == QLatin1String("QPlainTextEdit")) {
        auto* view = static_cast<QPlainTextEdit*>(object);
        if (auto* box = dynamic_cast<ErrorBox*>(view->parentWidget()))
            return new AccessibleMessageView(view, *box);
    }
    return nullptr;
}

} // namespace layer

#include "error_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace layer {

namespace {

// A message broken into lines that fit a width.
struct WrappedLines {
    QStringList lines;
    qreal widest = 0; // the width of the widest line, in pixels
};

// Breaks `text` into lines of at most `width` pixels in `font`: after the last space that fits,
// or, in a run with no space, before the character that would not fit, never inside a
// character. Each distinct character is measured once, so that a message of a million
// characters wraps in tens of milliseconds; the toolkit's own layout of so long a paragraph
// takes seconds.
WrappedLines wrapToWidth(const QString& text, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QHash<char16_t, qreal> advances;
    WrappedLines wrapped;
    qsizetype lineStart = 0;
    qsizetype afterSpace = -1; // where the line may break, just after its last space
    qreal lineWidth = 0;
    qreal widthToSpace = 0;
    for (qsizetype at = 0; at < text.size();) {
        const QChar character = text.at(at);
        const bool pair = character.isHighSurrogate() && at + 1 < text.size()
            && text.at(at + 1).isLowSurrogate();
        qreal advance = 0;
        if (pair) {
            advance = metrics.horizontalAdvance(text.mid(at, 2));
        } else {
            auto known = advances.constFind(character.unicode());
            if (known == advances.cend())
                known = advances.insert(character.unicode(), metrics.horizontalAdvance(character));
            advance = *known;
        }
        // A space may hang past the end; a mark stays with the character it belongs to.
        if (lineWidth + advance > width && at > lineStart && character != u' '
            && !character.isMark()) {
            const bool atSpace = afterSpace > lineStart;
            const qsizetype lineEnd = atSpace ? afterSpace : at;
            const qreal lineEndWidth = atSpace ? widthToSpace : lineWidth;
            wrapped.lines << text.mid(lineStart, lineEnd - lineStart);
            wrapped.widest = std::max(wrapped.widest, lineEndWidth);
            lineWidth -= lineEndWidth;
            lineStart = lineEnd;
            afterSpace = -1;
        }
        lineWidth += advance;
        at += pair ? 2 : 1;
        if (character == u' ') {
            afterSpace = at;
            widthToSpace = lineWidth;
        }
    }
    wrapped.lines << text.mid(lineStart);
    wrapped.widest = std::max(wrapped.widest, lineWidth);
    return wrapped;
}

} // namespace

ErrorBox::ErrorBox(const QString& title, const QString& message, QWidget* owner)
    : QDialog(owner)
    , message_(message)
    , text_(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    setAccessibleName(title);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    // The message reads as a caption on the box's own colour, and can be selected and copied.
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->document()->setDocumentMargin(0);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    text_->setPalette(colours);

    // At most three quarters of the screen's width and two thirds of its height, so that the
    // box, its icon, button and frame stand within the screen.
    const QRect screen
        = (owner ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_);
    const qreal widest = screen.width() * 3 / 4 - iconSize - scrollBar;
    const WrappedLines wrapped = wrapToWidth(message, text_->font(), widest);
    text_->setPlainText(wrapped.lines.join(u'\n'));

    const QTextBlock first = text_->document()->firstBlock();
    const qreal lineHeight = text_->document()->documentLayout()->blockBoundingRect(first).height();
    const qreal allLines = lineHeight * qreal(wrapped.lines.size());
    const qreal highest = screen.height() * 2 / 3;
    const bool scrolls = allLines > highest;
    text_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A few pixels more for the caret and the rounding of each character's width.
    text_->setFixedSize(int(std::ceil(wrapped.widest)) + 4 + (scrolls ? scrollBar : 0),
        int(std::ceil(std::min(allLines, highest))));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(icon, 0, Qt::AlignTop);
    messageRow->addWidget(text_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(messageRow);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ErrorBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A screen reader announces the box at once, as it does the toolkit's own message box.
    QAccessibleEvent opened(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&opened);
    // The toolkit centres the box on its owner by an estimate of the frame; the frame is known now.
    const QRect screen = this->screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), screen.right()));
    frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
    frame.moveLeft(std::max(frame.left(), screen.left()));
    frame.moveTop(std::max(frame.top(), screen.top()));
    move(frame.topLeft());
    if (text_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

} // namespace layer

#include "error_box.h"

#include "common/error_box_size.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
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

// Widths as the message view draws them, in its font: a whole line as the toolkit lays it out.
class FontMeasure final : public common::TextMeasure {
public:
    explicit FontMeasure(const QFont& font)
        : metrics_(font)
    {
    }

    double Width(std::u16string_view run) override
    {
        return metrics_.horizontalAdvance(QStringView(run).toString());
    }

    bool IsMark(char16_t character) override { return QChar(character).isMark(); }

private:
    QFontMetricsF metrics_;
};

// The lines of `message` as the view shows them, one to a block.
QString shownLines(const QString& message, const std::vector<common::LineSpan>& lines)
{
    QString shown;
    shown.reserve(message.size() + qsizetype(lines.size()));
    for (const common::LineSpan& line : lines) {
        if (&line != &lines.front())
            shown += u'\n';
        shown += QStringView(message).mid(qsizetype(line.start), qsizetype(line.length));
    }
    return shown;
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

    const QRect screen
        = (owner ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_);
    const qreal widest = common::errorBoxWidthLimit(screen.width()) - iconSize - scrollBar;
    FontMeasure measure(text_->font());
    const common::BrokenLines broken = common::BreakIntoLines(
        std::u16string_view(QStringView(message).utf16(), std::size_t(message.size())), widest,
        measure);
    lines_ = broken.lines;
    text_->setPlainText(shownLines(message, lines_));

    const QTextBlock first = text_->document()->firstBlock();
    const qreal lineHeight = text_->document()->documentLayout()->blockBoundingRect(first).height();
    const qreal allLines = lineHeight * qreal(lines_.size());
    const qreal highest = common::errorBoxHeightLimit(screen.height());
    const bool scrolls = allLines > highest;
    text_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A few pixels more for the caret and the rounding of each character's width.
    text_->setFixedSize(int(std::ceil(broken.widest)) + 4 + (scrolls ? scrollBar : 0),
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

ErrorBox::~ErrorBox()
{
    // The view goes first, while the message and the lines that its accessible text reads stand.
    delete text_;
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

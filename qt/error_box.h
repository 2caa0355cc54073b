#pragma once

#include "common/line_breaking.h"

#include <QDialog>
#include <QString>
#include <vector>

class QPlainTextEdit;
class QShowEvent;
class QWidget;

namespace layer {

// The modal error box of a failure: the stop icon, the message and one OK button, captioned with
// the application's title. The message shows whole however long it is, wrapped to fit within the
// screen; where it is taller than the screen it scrolls, and the box opens at its end, where the
// message says what was wrong. A screen reader meets it as an alert named with the title, its
// message a label, and is told when it opens.
class ErrorBox final : public QDialog {
public:
    // Builds the box for `message` over `owner` (or over no window), hidden.
    ErrorBox(const QString& title, const QString& message, QWidget* owner);
    ~ErrorBox() override;

    // The message as given.
    const QString& Message() const noexcept { return message_; }

    // The message's lines as the box shows them, in its own offsets: one to each block of the
    // view's document, without the message's own line breaks, which end blocks as the box's do.
    // Empty until the box has broken its message into lines, while it is being built.
    const std::vector<common::LineSpan>& Lines() const noexcept { return lines_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString message_;
    std::vector<common::LineSpan> lines_;
    QPlainTextEdit* text_;
};

} // namespace layer

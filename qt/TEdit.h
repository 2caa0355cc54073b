#pragma once

#include "common/layout.h"

#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <string_view>

class TForm;

// A single-line edit field with no length limit of its own, that selects its whole text whenever it
// takes the focus other than by a left mouse press in it (Tab, window activation, focus given back
// after a message box), so that typing replaces what it holds. A text pasted or dropped into it
// keeps only what comes before its first line break ("\n", "\r\n" or "\r"), as a single-line field
// does, so that the field never holds a line break it cannot show.
class TEdit : public QLineEdit {
public:
    // A field of `owner`, which owns it, placed and filled as `entry` says.
    TEdit(TForm& owner, const common::ControlLayout& entry);

    // The whole text, UTF-8.
    std::string Text() const;

    // Replaces the whole text by `utf8`.
    void SetText(std::string_view utf8);

    // Has a screen reader speak the field's name (its label's caption) and its whole text once,
    // now, as a notification, wherever the focus is and without moving it.
    void Announce();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteFirstLine(QClipboard::Mode mode);
};

#pragma once

#include <QClipboard>
#include <QLineEdit>

// A single-line edit field with no length limit of its own, that selects its whole text whenever it
// takes the focus other than by a left mouse press in it (Tab, window activation, focus given back
// after a message box), so that typing replaces what it holds. A text pasted or dropped into it
// keeps only what comes before its first line break ("\n", "\r\n" or "\r"), as a single-line field
// does, so that the field never holds a line break it cannot show.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteFirstLine(QClipboard::Mode mode);
};

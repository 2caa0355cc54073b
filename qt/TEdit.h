#pragma once

#include <QLineEdit>

// A single-line edit field with no length limit of its own, that selects its whole text whenever it
// takes the focus other than by a left mouse press in it (Tab, window activation, focus given back
// after a message box), so that typing replaces what it holds.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

#pragma once

#include "ui/layout.h"

#include <QLabel>

class TForm;

// A caption that paints its whole rectangle in its own colour behind the text, in its own font,
// and sizes itself to its caption whenever it is shown and whenever its font changes.
class TLabel : public QLabel {
public:
    // A label of `owner`, which owns it, placed, captioned and coloured as `entry` says.
    TLabel(TForm& owner, const ui::ControlLayout& entry);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

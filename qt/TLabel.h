#pragma once

#include "common/layout.h"

#include <QLabel>
#include <QSize>

class TForm;

// A caption that paints its whole rectangle in its background colour behind the text, in its own
// font, and sizes itself to its caption whenever it is shown and whenever its font changes: never
// smaller than the size its layout gave it, never so small that the caption is cut. Its window
// gives it its colours (TForm::SetContrast).
class TLabel : public QLabel {
public:
    // A label of `owner`, which owns it, placed and captioned as `entry` says.
    TLabel(TForm& owner, const common::ControlLayout& entry);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitCaption();

    QSize layoutSize_;
};

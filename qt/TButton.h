#pragma once

#include "app/TApplication.h"
#include "ui/TCursor.h"

#include <QPushButton>
#include <QString>

// A push button that calls its OnClick handler when clicked (by the mouse, or the space bar while
// it has the focus), through the application's boundary that shows failures. It is never the
// default button, so Enter and Esc leave it alone.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent = nullptr);

    // Called with this button as sender on every click; may throw.
    TNotifyEvent OnClick;

    // The hint shown while the pointer rests on the button, which is also its accessible name,
    // so that a screen reader says what the button does rather than its sign.
    void setHint(const QString& hint);

    // The mouse cursor over the button.
    void setPointer(TCursor cursor);
};

#pragma once

#include "TObject.h"
#include "common/layout.h"

#include <QPushButton>

class TForm;

// A push button that calls its OnClick handler when clicked (by the mouse, or the space bar while
// it has the focus), through the layer's boundary that shows failures. It is never the default
// button, so Enter and Esc leave it alone. Its hint is also its accessible name, so that a screen
// reader says what the button does rather than its sign.
class TButton : public QPushButton {
public:
    // A button of `owner`, which owns it, placed and captioned, with the hint and the cursor that
    // `entry` says.
    TButton(TForm& owner, const common::ControlLayout& entry);

    // Called with this button as sender on every click; may throw.
    TNotifyEvent OnClick;
};

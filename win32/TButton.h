#pragma once

#include "TControl.h"
#include "cursors.h"

#include <string>
#include <string_view>

// A push button of Windows that calls its OnClick handler when clicked (by the mouse, or the space
// bar while it has the focus), through the application's boundary that shows failures. It is
// never the default button, so Enter and Esc leave it alone.
class TButton : public TControl {
public:
    // A button of `form`, which owns it, placed and captioned, with the hint and the cursor that
    // `entry` says.
    TButton(TForm& form, const common::ControlLayout& entry);

    // Called with this button as sender on every click; may throw.
    TNotifyEvent OnClick;

    // The caption, in UTF-8.
    std::string Caption() const { return text(); }

    // The hint shown while the pointer rests on the button.
    void SetHint(std::string_view utf8);

protected:
    void notified(WORD code) override;
    HCURSOR cursor() const override;

private:
    TCursor cursor_ = TCursor::crDefault;
};

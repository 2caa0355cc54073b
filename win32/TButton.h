#pragma once

#include "win32/TControl.h"
#include "win32/TCursor.h"

#include <string>
#include <string_view>

// A push button of Windows that calls its OnClick handler when clicked (by the mouse, or the space
// bar while it has the focus), through the application's boundary that shows failures. It is
// never the default button, so Enter and Esc leave it alone.
class TButton : public TControl {
public:
    explicit TButton(TForm& form);

    // Called with this button as sender on every click; may throw.
    TNotifyEvent OnClick;

    // The caption, in UTF-8.
    std::string Caption() const { return text(); }
    void SetCaption(std::string_view utf8) { setText(utf8); }

    // The hint shown while the pointer rests on the button.
    void SetHint(std::string_view utf8);

    // The mouse cursor over the button.
    void SetCursor(TCursor cursor) { cursor_ = cursor; }
    TCursor Cursor() const noexcept { return cursor_; }

protected:
    void notified(WORD code) override;
    HCURSOR cursor() const override;

private:
    TCursor cursor_ = TCursor::crDefault;
};

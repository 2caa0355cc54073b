#pragma once

#include "common/line_breaking.h"
#include "winapi.h"

#include <string>

namespace layer {

// Sizes in pixels at the system's density, as the standard message box takes them.
struct ErrorBoxMetrics {
    int margin = 0;
    int icon = 0;
    int scrollBar = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int lineHeight = 0;
};

// Shows `message`, broken into `broken`'s lines in `font`, in the box for a message too long for
// the standard one, captioned `title`, owned by `owner`, within `workArea`: the stop icon, the
// lines drawn a screenful at a time, with a scroll bar where they are taller than the box may be,
// and one OK button. Returns once the box is answered.
void ShowLongErrorBox(HWND owner, const std::wstring& title, const std::wstring& message,
    HFONT font, const ErrorBoxMetrics& metrics, common::BrokenLines broken, const RECT& workArea);

} // namespace layer

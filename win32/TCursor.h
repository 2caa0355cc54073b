#pragma once

#include <windows.h>

// The mouse cursors a control may show over itself.
enum class TCursor {
    crDefault, // the system's arrow
    crDrag, // an arrow with a small rectangle below it, its hot spot at the arrow's tip
    crCross, // the system's cross-hair
};

namespace win32 {

// The cursor for `cursor`, shared by the whole process, which keeps it until it ends.
HCURSOR cursorFor(TCursor cursor);

} // namespace win32

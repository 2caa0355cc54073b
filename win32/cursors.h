#pragma once

#include "ui/layout.h"

#include <windows.h>

namespace win32 {

// The cursor for `cursor`, shared by the whole process, which keeps it until it ends.
HCURSOR cursorFor(TCursor cursor);

} // namespace win32

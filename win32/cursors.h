#pragma once

#include "common/layout.h"
#include "winapi.h"

namespace layer {

// The cursor for `cursor`, shared by the whole process, which keeps it until it ends.
HCURSOR cursorFor(TCursor cursor);

} // namespace layer

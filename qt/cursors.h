#pragma once

#include "common/layout.h"

class QCursor;

namespace layer {

// The toolkit's cursor for `cursor`; the drag cursor is drawn here, since no system lends one.
QCursor cursorFor(TCursor cursor);

} // namespace layer

#pragma once

class QCursor;

// The mouse cursors a control may show over itself.
enum class TCursor {
    crDefault, // the toolkit's arrow
    crDrag, // an arrow with a small rectangle below it, its hot spot at the arrow's tip
    crCross, // the system's cross-hair
};

// The cursor for `cursor`.
QCursor cursorFor(TCursor cursor);

#pragma once

#include "winapi.h"

#include <string>

namespace layer {

// Shows `message` in the modal error box of a failure, captioned `title`, with the stop icon and
// one OK button, owned by `owner` (disabled while the box is up), and returns once it is
// answered with OK, Enter, Space, Esc or its close box. A message that fits the standard message
// box shows in it; a longer one, in a box of the same design that shows it whole however long it
// is: broken into lines within three quarters of the screen's width (a text without spaces
// anywhere), scrolling beyond two thirds of its height and opened at its end, where the message
// says what was wrong. Throws std::bad_alloc when there is no memory to lay the message out.
void ShowErrorBox(HWND owner, const std::wstring& title, const std::wstring& message);

} // namespace layer

#include "hint_timing.h"

#include "common/hint_timing.h"

#include <commctrl.h>

namespace layer {

void setHintTiming(HWND hints) noexcept
{
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(common::HintPause, 0));
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(common::HintHidePause, 0));
    // Moving on to the next button, its hint waits the same pause again.
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(common::HintPause, 0));
}

} // namespace layer

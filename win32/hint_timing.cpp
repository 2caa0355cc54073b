#include "hint_timing.h"

#include "ui/hint_timing.h"

#include <commctrl.h>

namespace win32 {

void setHintTiming(HWND hints) noexcept
{
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(ui::HintPause, 0));
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(ui::HintHidePause, 0));
    // Moving on to the next button, its hint waits the same pause again.
    SendMessageW(hints, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(ui::HintPause, 0));
}

} // namespace win32

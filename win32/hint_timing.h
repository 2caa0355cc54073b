#pragma once

#include <windows.h>

namespace win32 {

// Gives the hint control `hints` the calculator's timings (ui::HintPause, ui::HintHidePause).
void setHintTiming(HWND hints) noexcept;

} // namespace win32

#pragma once

#include <windows.h>

namespace layer {

// Gives the hint control `hints` the calculator's timings (common::HintPause,
// common::HintHidePause).
void setHintTiming(HWND hints) noexcept;

} // namespace layer

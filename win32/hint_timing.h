#pragma once

namespace win32 {

// How long the pointer rests on a control before its hint shows, in milliseconds.
inline constexpr int HintPause = 500;

// How long a hint stays up, in milliseconds.
inline constexpr int HintHidePause = 2500;

} // namespace win32

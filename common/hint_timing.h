#pragma once

// When a control's hint shows and for how long, on every toolkit.
namespace common {

// How long the pointer rests on a control before its hint shows, in milliseconds; moving on to
// the next control, its hint waits the same pause again.
inline constexpr int HintPause = 500;

// How long a hint stays up, in milliseconds.
inline constexpr int HintHidePause = 2500;

} // namespace common

#pragma once

#include "common/contrast.h"
#include "owned_handle.h"
#include "winapi.h"

#include <string>

// The window's hints: one tooltip control that shows each control's hint while the pointer rests
// on it.
namespace layer {

// Makes the hint control of the window `owner`, with the calculator's timings
// (common::HintPause, common::HintHidePause). Throws std::runtime_error when Windows makes none.
OwnedWindow createHints(HWND owner);

// Has `hints` show `text` while the pointer rests on `control`, a child of `owner`, in place of
// any hint it had.
void setHint(HWND hints, HWND owner, HWND control, const std::wstring& text);

// Paints `hints` in `colours`. The control takes the system's colours once, when it is made, so
// it is painted again whenever they change.
void paintHints(HWND hints, const common::Colours& colours);

} // namespace layer

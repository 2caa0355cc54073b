#pragma once

#include "winapi.h"

#include <string>

namespace layer {

// Has a screen reader speak `text` once, now, on behalf of the control `source`, without moving
// the focus. Where Windows has UI Automation's notifications (Windows 10, version 1709, and
// later) it raises one with `text`, which a screen reader speaks as it stands, also when it is the
// same as the last; on older Windows, which lack them, `source` raises the live-region-changed
// event instead, for a screen reader to read it again. Nothing is drawn and nothing is thrown.
void announce(HWND source, const std::wstring& text) noexcept;

} // namespace layer

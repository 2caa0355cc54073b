#pragma once

#include "owned_handle.h"

#include <string>
#include <windows.h>

namespace layer {

// The density of the screen where `window` stands, in pixels per inch. Windows before 10 know
// only the one density of the whole desktop.
UINT densityOf(HWND window);

// The font `family`, `height` pixels high; where it has no Cyrillic, which the captions need,
// Microsoft Sans Serif of that height stands in for it.
OwnedFont createFont(const std::wstring& family, int height);

} // namespace layer

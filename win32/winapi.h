#pragma once

// The Windows API as every file of the layer, its tests and its benchmarks take it, through this
// header only: the wide-character functions by default, no min and max macros to clash with the
// standard library's, and none of the parts the layer does not use.
#ifdef _WINDOWS_
#error "<windows.h> was included before win32/winapi.h, without the defines this header gives it"
#endif

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

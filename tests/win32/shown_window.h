#pragma once

// Waiting for a program's window: the one sure sign that a started program is up. Wine's
// WaitForInputIdle cannot give it, as it returns at once for a process that has no message queue
// yet.

#include "win32/winapi.h"

#include <chrono>
#include <string_view>

namespace shown_window {

struct Search {
    DWORD id;
    const wchar_t* className;
    HWND found;
};

inline BOOL CALLBACK keepSought(HWND window, LPARAM data)
{
    auto& wanted = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[32] {};
    GetClassNameW(window, name, 32);
    if (owner == wanted.id && std::wstring_view(name) == wanted.className
        && IsWindowVisible(window)) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace shown_window

// The first visible top-level window of class `className` of the process `process`, whose id is
// `id`, waited for until it shows, the process ends or `limit` passes: null in the last two
// cases. The clock is std::chrono's, not the tick count, which stands still where Wine's 32-bit
// loader runs under qemu-i386.
inline HWND shownWindowOf(HANDLE process, DWORD id, const wchar_t* className,
    std::chrono::seconds limit = std::chrono::hours(1))
{
    shown_window::Search search { id, className, nullptr };
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        EnumWindows(shown_window::keepSought, reinterpret_cast<LPARAM>(&search));
        if (search.found || WaitForSingleObject(process, 50) == WAIT_OBJECT_0)
            break;
    }
    return search.found;
}

/*
 * Keeps one tooltip control for a whole window: it is made once with its delays, then given one
 * tool per child control and recoloured on request. The handle createHints returns is what the
 * other two functions send their messages to.
 */
#include "hints.h"

#include "common/hint_timing.h"
#include "control_appearance.h"

#include <commctrl.h>
#include <stdexcept>

namespace layer {

OwnedWindow createHints(HWND owner)
{
    OwnedWindow hints(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!hints)
        throw std::runtime_error("Cannot create the hints of the calculator window");
    SendMessageW(hints.get(), TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(common::HintPause, 0));
    SendMessageW(hints.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(common::HintHidePause, 0));
    // Moving on to the next button, its hint waits the same pause again.
    SendMessageW(hints.get(), TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(common::HintPause, 0));
    return hints;
}

void setHint(HWND hints, HWND owner, HWND control, const std::wstring& text)
{
    TOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    // The tool's area is the whole window named in uId, and the tooltip subclasses that window to
    // see its mouse messages, so nobody has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    // hwnd and uId together identify the tool, so an earlier hint goes before the new one is
    // added.
    SendMessageW(hints, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void paintHints(HWND hints, const common::Colours& colours)
{
    SendMessageW(hints, TTM_SETTIPBKCOLOR, colorOf(colours.background), 0);
    SendMessageW(hints, TTM_SETTIPTEXTCOLOR, colorOf(colours.text), 0);
}

} // namespace layer

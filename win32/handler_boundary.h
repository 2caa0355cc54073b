#pragma once

#include "TObject.h"
#include "ui/handler_boundary.h"

#include <exception>
#include <windows.h>

namespace win32 {

// The boundary between the calculator's code and Windows, which must never see an exception:
// runs `action` and returns what it returns; whatever it throws goes to ui::showFailure instead,
// and `fallback` is returned. Every window procedure of the layer passes through here.
template <typename Action> LRESULT guarded(Action&& action, LRESULT fallback = 0) noexcept
{
    try {
        return action();
    } catch (...) {
        ui::showFailure(std::current_exception());
    }
    return fallback;
}

// Calls `handler` (when set) with `sender` inside the boundary.
void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept;

} // namespace win32

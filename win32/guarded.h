#pragma once

#include "TObject.h"
#include "common/handler_boundary.h"
#include "winapi.h"

#include <exception>

namespace layer {

// The boundary between the calculator's code and Windows, which must never see an exception:
// runs `action` and returns what it returns; whatever it throws goes to common::showFailure
// instead, and `fallback` is returned. Every window procedure of the layer passes through here.
template <typename Action> LRESULT guarded(Action&& action, LRESULT fallback = 0) noexcept
{
    try {
        return action();
    } catch (...) {
        common::showFailure(std::current_exception());
    }
    return fallback;
}

} // namespace layer

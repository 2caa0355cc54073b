#include "handler_boundary.h"

#include <exception>
#include <utility>

namespace layer {

namespace {

// The display of the scope that lives now, on the one thread of the window.
const FailureDisplay* displayInScope = nullptr;

} // namespace

FailureDisplayScope::FailureDisplayScope(FailureDisplay display)
    : display_(std::move(display))
    , previous_(std::exchange(displayInScope, &display_))
{
}

FailureDisplayScope::~FailureDisplayScope()
{
    displayInScope = previous_;
}

void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception& failure) {
        if (!displayInScope)
            std::terminate();
        (*displayInScope)(failure);
    }
}

} // namespace layer

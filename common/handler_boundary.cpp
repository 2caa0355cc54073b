#include "common/handler_boundary.h"

#include <utility>

namespace common {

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

void showFailure(const std::exception_ptr& failure) noexcept
{
    if (!displayInScope)
        std::terminate();
    (*displayInScope)(failure);
}

} // namespace common

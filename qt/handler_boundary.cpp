/*
 * Runs an event's handler and hands any exception, whatever its type, to the failure display as an
 * exception pointer.
 */
#include "handler_boundary.h"

#include "ui/handler_boundary.h"

#include <exception>

namespace layer {

void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        ui::showFailure(std::current_exception());
    }
}

} // namespace layer

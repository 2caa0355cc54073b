/*
 * Runs an event handler inside guarded, skipping an empty one, whose call would throw.
 */
#include "handler_boundary.h"

namespace win32 {

void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept
{
    if (!handler)
        return;
    guarded([&] {
        handler(sender);
        return LRESULT { 0 };
    });
}

} // namespace win32

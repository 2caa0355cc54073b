#pragma once

#include <functional>

class QObject;

// The sender of an event: the control whose event called the handler.
using TObject = QObject;

// A handler bound to a control's event; it takes the sender and may throw.
using TNotifyEvent = std::function<void(TObject* Sender)>;

namespace layer {

// The boundary between the calculator's handlers and the toolkit, which must never see an
// exception: calls `handler` (when set) with `sender`, and gives whatever it throws to
// ui::showFailure.
void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept;

} // namespace layer

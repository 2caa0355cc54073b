#pragma once

#include <exception>
#include <functional>

class QObject;

// The sender of an event: the control whose event called the handler.
using TObject = QObject;

// A handler bound to a control's event; it takes the sender and may throw.
using TNotifyEvent = std::function<void(TObject* Sender)>;

namespace layer {

// Shows a handler's failure to the user.
using FailureDisplay = std::function<void(const std::exception& failure)>;

// While it lives, failures of the handlers that callHandler calls go to its display: the
// application object holds one, so that the controls need not know the application. A scope made
// while another lives stands in for it until it ends.
class FailureDisplayScope {
public:
    explicit FailureDisplayScope(FailureDisplay display);
    ~FailureDisplayScope();
    FailureDisplayScope(const FailureDisplayScope&) = delete;
    FailureDisplayScope& operator=(const FailureDisplayScope&) = delete;

private:
    FailureDisplay display_;
    const FailureDisplay* previous_;
};

// The boundary between the calculator's handlers and the toolkit, which must never see an
// exception: calls `handler` (when set) with `sender`, and gives whatever it throws to the
// display in scope. With no display in scope, a failure ends the program (std::terminate).
void callHandler(const TNotifyEvent& handler, TObject* sender) noexcept;

} // namespace layer

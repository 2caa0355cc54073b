#pragma once

#include <exception>
#include <functional>
#include <type_traits>

// Where a failure of the calculator's handlers stops on its way to the toolkit, which must never
// see an exception; each layer catches everything at its boundary and gives it to showFailure.
namespace common {

// Shows a handler's failure, whatever was thrown, to the user. Never throws.
using FailureDisplay = std::function<void(const std::exception_ptr& failure)>;

// While it lives, the failures given to showFailure go to its display: the application object
// holds one, so that the controls need not know the application. A scope made while another lives
// stands in for it until it ends. Made and ended on the window's thread.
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

// Gives `failure` to the display in scope. With no display in scope, nothing can show it, and the
// program ends (std::terminate).
void showFailure(const std::exception_ptr& failure) noexcept;

// The boundary itself: calls `handler` (when set) with `sender`, and gives whatever it throws to
// showFailure. Each layer calls its controls' handlers through here, with its own sender type.
template <typename Sender>
void callHandler(
    const std::function<void(Sender*)>& handler, std::type_identity_t<Sender>* sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        showFailure(std::current_exception());
    }
}

} // namespace common

#pragma once

#include <exception>
#include <functional>

// Where a failure of the calculator's handlers stops on its way to the toolkit, which must never
// see an exception; each layer catches everything at its boundary and gives it to showFailure.
namespace ui {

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

} // namespace ui

// Where the failures given to the boundary are shown.

#include "common/handler_boundary.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

TEST(HandlerBoundaryTest, ShowsAFailureOnTheDisplayOfTheInnermostScope)
{
    std::vector<char> shownOn;
    const auto failure = std::make_exception_ptr(42);
    // Checks that the display receives the same exception object that was given, not a copy or a
    // translation.
    const common::FailureDisplayScope outer([&](const std::exception_ptr& shown) {
        EXPECT_EQ(shown, failure);
        shownOn.push_back('o');
    });
    {
        // Takes over from the outer display until the block ends; its destruction gives the outer
        // one its place back, so the second failure lands there. Each failure reaches one display,
        // not both.
        const common::FailureDisplayScope inner(
            [&](const std::exception_ptr&) { shownOn.push_back('i'); });
        common::showFailure(failure);
    }
    common::showFailure(failure);
    EXPECT_EQ(shownOn, (std::vector<char> { 'i', 'o' }));
}

TEST(HandlerBoundaryTest, CallsTheHandlerWithItsSenderAndShowsWhatItThrows)
{
    struct Sender {
        int clicks = 0;
    } button;
    std::vector<std::exception_ptr> shown;
    const common::FailureDisplayScope display(
        [&](const std::exception_ptr& failure) { shown.push_back(failure); });

    const std::function<void(Sender*)> counts = [](Sender* sender) { ++sender->clicks; };
    common::callHandler(counts, &button);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_TRUE(shown.empty());

    // Calling an empty std::function throws std::bad_function_call, so an empty list shows that a
    // missing handler is skipped, not called and reported.
    const std::function<void(Sender*)> none;
    common::callHandler(none, &button);
    EXPECT_TRUE(shown.empty());

    const std::function<void(Sender*)> throws
        = [](Sender*) { throw std::runtime_error("Out of paper"); };
    common::callHandler(throws, &button);
    // Stops the test here if nothing was shown, because front() of an empty vector is undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(shown.front()), std::runtime_error);
}

} // namespace

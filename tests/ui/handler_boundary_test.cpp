// Where the failures given to the boundary are shown.

#include "ui/handler_boundary.h"

#include <exception>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(HandlerBoundaryTest, ShowsAFailureOnTheDisplayOfTheInnermostScope)
{
    std::vector<char> shownOn;
    // Exception pointers compare equal only when they refer to the same exception object, so the
    // outer display's check proves this very failure was passed on.
    const auto failure = std::make_exception_ptr(42);
    const ui::FailureDisplayScope outer([&](const std::exception_ptr& shown) {
        EXPECT_EQ(shown, failure);
        shownOn.push_back('o');
    });
    {
        const ui::FailureDisplayScope inner(
            [&](const std::exception_ptr&) { shownOn.push_back('i'); });
        ui::showFailure(failure);
    }
    // The inner scope has ended, so the outer display takes over again.
    ui::showFailure(failure);
    EXPECT_EQ(shownOn, (std::vector<char> { 'i', 'o' }));
}

} // namespace

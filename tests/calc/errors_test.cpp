#include "calc/errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Each failure class as the user meets it: its name and its whole message, the text the error box
// and calc-eval show before the full stop.
TEST(ExceptionTest, NamesEachFailureClassAndItsMessage)
{
    struct Case {
        std::function<std::unique_ptr<calc::Exception>()> make;
        const char* className;
        std::string message;
    };
    const Case cases[] = {
        { [] { return std::make_unique<calc::EConvertError>("1,5x"); }, "EConvertError",
            "'1,5x' is not a valid floating point value" },
        { [] { return std::make_unique<calc::EOverflow>(); }, "EOverflow",
            "Floating point overflow" },
        { [] { return std::make_unique<calc::EZeroDivide>(); }, "EZeroDivide",
            "Floating point division by zero" },
        { [] { return std::make_unique<calc::EInvalidOp>(); }, "EInvalidOp",
            "Invalid floating point operation" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto failure = c.make();
        EXPECT_STREQ(failure->className(), c.className);
        EXPECT_EQ(failure->message(), c.message);
        EXPECT_EQ(std::string(failure->what()), c.message);
    }
}

} // namespace

#include "calc/errors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        { "Floating point overflow", "Floating point overflow." },
        { "'abc' is not a valid floating point value",
            "'abc' is not a valid floating point value." },
        { "Done.", "Done." },
        { "Really!", "Really!" }, // "!" sorts before "."
        { "Count: 5", "Count: 5." }, // digits sort after "."
        { "Ends in /", "Ends in /." },
        { "Число", "Число." },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::errorBoxText(c.message), c.shown) << c.message;
}

TEST(ExceptionTest, NamesEachFailureClass)
{
    EXPECT_STREQ(calc::EConvertError("x").className(), "EConvertError");
    EXPECT_STREQ(calc::EOverflow().className(), "EOverflow");
    EXPECT_STREQ(calc::EZeroDivide().className(), "EZeroDivide");
    EXPECT_STREQ(calc::EInvalidOp().className(), "EInvalidOp");
}

} // namespace

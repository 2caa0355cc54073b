#include "calc/errors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ExceptionTest, NamesEachFailureClass)
{
    EXPECT_STREQ(calc::EConvertError("x").className(), "EConvertError");
    EXPECT_STREQ(calc::EOverflow().className(), "EOverflow");
    EXPECT_STREQ(calc::EZeroDivide().className(), "EZeroDivide");
    EXPECT_STREQ(calc::EInvalidOp().className(), "EInvalidOp");
}

} // namespace

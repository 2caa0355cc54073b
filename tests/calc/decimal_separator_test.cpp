#include "calc/decimal_separator.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using calc::DecimalSeparator;

namespace {

TEST(DecimalSeparatorTest, TakesExactlyOneCharacter)
{
    EXPECT_EQ(DecimalSeparator().text(), ".");
    EXPECT_EQ(DecimalSeparator(",").text(), ",");
    EXPECT_EQ(DecimalSeparator("\xD9\xAB").text(), "\xD9\xAB");
    for (const std::string bad : { "", ",,", "\xD9", "\xAB", "\xC0\x80", "5", "-", "e", "E", " " })
        EXPECT_THROW(DecimalSeparator { bad }, std::invalid_argument) << bad;
}

TEST(DecimalSeparatorTest, IsPointUntilSetForTheWholeProcess)
{
    EXPECT_EQ(calc::currentDecimalSeparator(), DecimalSeparator());
    calc::setCurrentDecimalSeparator(DecimalSeparator(","));
    EXPECT_EQ(calc::currentDecimalSeparator().text(), ",");
    calc::setCurrentDecimalSeparator({});
}

} // namespace

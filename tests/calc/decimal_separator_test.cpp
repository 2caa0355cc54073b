#include "calc/decimal_separator.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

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
    // Set on one thread, read on another (one at a time): a separator kept per thread would show
    // "." to the other.
    std::thread([] { calc::setCurrentDecimalSeparator(DecimalSeparator(",")); }).join();
    EXPECT_EQ(calc::currentDecimalSeparator().text(), ",");
    std::string seenElsewhere;
    std::thread([&] { seenElsewhere = calc::currentDecimalSeparator().text(); }).join();
    EXPECT_EQ(seenElsewhere, ",");
    calc::setCurrentDecimalSeparator({});
}

} // namespace

/*
 * Tests the decimal separator from a single value up to the setting shared by the process.
 * Constructing one from unsuitable text throws, while reading a regional setting falls back to the
 * point for the same kinds of text. The last test changes the process-wide separator from other
 * threads, so it puts the default back when done.
 */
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
    // Besides wrong lengths, this covers broken UTF-8 (a lead byte alone, a continuation byte
    // alone, an overlong form) and characters that already have a meaning inside a number, such as
    // digits, the minus sign and the exponent letter.
    for (const std::string bad : { "", ",,", "\xD9", "\xAB", "\xC0\x80", "5", "-", "e", "E", " " })
        EXPECT_THROW(DecimalSeparator { bad }, std::invalid_argument) << bad;
}

TEST(DecimalSeparatorTest, TakesTheFirstCharacterOfARegionalSettingElseThePoint)
{
    struct Case {
        const char* what;
        std::string setting;
        std::string separator;
    };
    // Only the first character decides: ",." gives the comma, but "5," gives the point, as the
    // comma behind the digit is not searched for. The overlong bytes C0 AC would decode to a comma
    // if the decoder were lax.
    const Case cases[] = {
        { "one character", ",", "," },
        { "the first of several", ",.", "," },
        { "the first, beyond ASCII", "\xD9\xAB.", "\xD9\xAB" },
        { "the first, beyond the Basic Multilingual Plane", "\xF0\x9D\x90\x80,",
            "\xF0\x9D\x90\x80" },
        { "empty", "", "." },
        { "a digit", "5,", "." },
        { "a sign", "-", "." },
        { "a space", " ,", "." },
        { "a stray continuation byte", "\xAB,", "." },
        { "a sequence cut short", "\xD9,", "." },
        { "an overlong form", "\xC0\xAC", "." },
        { "a surrogate", "\xED\xA0\x80", "." },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(calc::separatorOfRegionalSetting(row.setting).text(), row.separator);
    }
}

TEST(DecimalSeparatorTest, IsPointUntilSetForTheWholeProcess)
{
    // Holds only while no earlier test in the process has left another separator set.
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

#include "calc/number_text.h"
#include "extended_literal.h"
#include "largest_extended.h"
#include "library_display.h"
#include "sweep.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using calc::DecimalSeparator;
using calc::displayNumber;
using calc::Extended;

namespace {

struct Case {
    Extended value;
    std::string shown; // with "." as the separator
};

TEST(DisplayTest, ChoosesTheLayoutByTheDecimalExponent)
{
    const Case cases[] = {
        { 100, "100" },
        { 0.5, "0.5" },
        { 1.0 / 3.0, "0.333333333333333" },
        { 2.0 / 3.0, "0.666666666666667" },
        { 0.1 + 0.2, "0.3" },
        { 0.0001, "0.0001" },
        { 0.00001, "1E-5" },
        { 0.00012345, "0.00012345" },
        { 1e15 - 1, "999999999999999" },
        { 1e15, "1E15" },
        { 123456789012345678.0, "1.23456789012346E17" },
        { 1.5e20, "1.5E20" },
        { 2.0 / 3.0 * 1e20, "6.66666666666667E19" },
        { -0.00000025, "-2.5E-7" },
        { -1234.5, "-1234.5" },
        { 1e100, "1E100" },
        { 1e-100, "1E-100" },
        { std::numeric_limits<double>::max(), "1.79769313486232E308" },
        { std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324" },
        { -std::numeric_limits<double>::min(), "-2.2250738585072E-308" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(displayNumber(c.value, {}), c.shown);
    }
}

TEST(DisplayTest, RoundsByTheSixteenthDigitAlone)
{
    const Case cases[] = {
        // 0.30000000000000004440...: the 16th digit is 0, the 17th and 18th do not count.
        { 0.1 + 0.2, "0.3" },
        { 0xf.cd6e9ba37b17177p-7_x87, // 0.1234567890123449999
            "0.123456789012345" },
        { 0xf.cd6e9ba37b291c1p-7_x87, // 0.1234567890123455
            "0.123456789012346" },
        { 0.9999999999999996, "1" }, // the carry runs past the first digit
        { 9999999999999995.0, "1E16" },
        { 999999999999999.4, "999999999999999" },
        { 99999.99999999995, "100000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(displayNumber(c.value, {}), c.shown);
    }
}

TEST(DisplayTest, ShowsZeroWithoutASign)
{
    EXPECT_EQ(displayNumber(0.0, {}), "0");
    EXPECT_EQ(displayNumber(-0.0, {}), "0");
}

TEST(DisplayTest, WritesTheSeparatorInForceEverywhere)
{
    const DecimalSeparator comma(",");
    EXPECT_EQ(displayNumber(0.5, comma), "0,5");
    EXPECT_EQ(displayNumber(-2.5e-7, comma), "-2,5E-7");
    EXPECT_EQ(displayNumber(1234.25, comma), "1234,25");
    EXPECT_EQ(displayNumber(0.5, DecimalSeparator("\xD9\xAB")),
        "0\xD9\xAB"
        "5");
}

TEST(DisplayTest, TakesExtendedValuesThatAreNoDouble)
{
    const Case cases[] = {
        { Extended(1) / 3, "0.333333333333333" },
        { largestExtended(), "1.18973149535723E4932" },
        { 0x9.c3d73864f3805cp-13291_x87, // 1e-4000
            "1E-4000" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayNumber(c.value, {}), c.shown);
        // The oracle of the next test must read the whole extended value as well: a C library
        // that reads only a double (the Microsoft runtime's) would be no oracle.
        EXPECT_EQ(libraryDisplay(c.value, "."), c.shown);
    }
}

// The oracle takes its digits from the C library and works the 16th-digit rule and the layout out
// in ways of its own (library_display.h).
TEST(DisplayTest, AgreesWithTheCLibraryOnDigitsRoundingAndLayout)
{
    std::mt19937_64 random(15);
    const auto expectAgreement = [](double value) {
        ASSERT_EQ(displayNumber(value, {}), libraryDisplay(value, ".")) << std::hexfloat << value;
    };
    // Doubles of every magnitude, subnormals included.
    for (int i = 0; i < sweep(300'000); ++i) {
        const auto value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            expectAgreement(value);
    }
    // Whole numbers, which show as they are up to 15 digits.
    std::uniform_int_distribution<long long> wholeNumbers(
        -2'000'000'000'000'000, 2'000'000'000'000'000);
    for (int i = 0; i < sweep(100'000); ++i) {
        const long long whole = wholeNumbers(random) >> (i % 50);
        expectAgreement(static_cast<double>(whole));
    }
    // Doubles nearest to a 15-digit number plus half a unit of its last digit, and their
    // neighbours: where the 16th digit decides, a hair either side of 5.
    std::uniform_int_distribution<long long> fifteenDigits(
        100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-320, 290);
    for (int i = 0; i < sweep(100'000); ++i) {
        const std::string text
            = std::to_string(fifteenDigits(random)) + "5e" + std::to_string(exponent(random));
        const double halfway = std::strtod(text.c_str(), nullptr);
        expectAgreement(halfway);
        expectAgreement(std::nextafter(halfway, 0.0));
        expectAgreement(std::nextafter(halfway, 1e300));
    }
}

} // namespace

#include "calc/exact_decimal.h"
#include "largest_extended.h"
#include "library_conversions.h"
#include "sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using calc::Extended;
using calc::Range;
using calc::roundToExtended;
using calc::withExponent;
using calc::X87Format;

namespace {

// The C library's conversions are the oracle (library_conversions.h).
constexpr int smallestSubnormalExponent = X87Format::smallestSubnormalExponent;

// The exact decimal expansion of `value`, as significant digits with no leading or trailing zero,
// and the power of ten of the last digit.
struct Written {
    std::string digits;
    std::int64_t exponent = 0;
};

Written exactly(Extended value)
{
    // Every Extended has at most 11,500 significant digits; printf writes them all exactly.
    const std::string written = libraryText("%.12000Le", value);
    const std::size_t e = written.find('e');
    Written result { written.substr(0, 1) + written.substr(2, e - 2), 0 };
    result.exponent = std::atoll(written.c_str() + e + 1) - static_cast<std::int64_t>(e - 2);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
        ++result.exponent;
    }
    return result;
}

Extended libraryValue(const std::string& digits, std::int64_t exponent)
{
    return ::libraryValue(digits + "e" + std::to_string(exponent));
}

// Rounds with ours and says what came out, or "beyond".
std::string ours(const std::string& digits, std::int64_t exponent)
{
    Extended value = 0;
    if (roundToExtended(digits, exponent, value) == Range::Beyond)
        return "beyond";
    return libraryText("%La", value);
}

std::string library(Extended value)
{
    if (calc::isInfinite(value))
        return "beyond";
    return libraryText("%La", value);
}

// A random Extended of the whole range, subnormals included, as 64 random bits and an exponent.
Extended randomExtended(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> exponent(
        smallestSubnormalExponent, X87Format::largestExponent);
    const auto significand = random() | (std::uint64_t { 1 } << 63);
    return withExponent(significand, exponent(random) - (X87Format::significandBits - 1));
}

// The distance from a finite, non-negative `value` to the next Extended above it.
Extended unitInTheLastPlace(Extended value)
{
    int lastBit = smallestSubnormalExponent;
    if (value != 0)
        calc::significandOf(value, lastBit);
    return withExponent(1, std::max(lastBit, smallestSubnormalExponent));
}

TEST(ExactDecimalTest, RoundsRandomTextsAsTheLibraryDoes)
{
    std::mt19937_64 random(16'12'2026);
    std::uniform_int_distribution<int> shortCount(1, 25);
    std::uniform_int_distribution<int> longCount(26, 400);
    std::uniform_int_distribution<std::int64_t> wideExponent(-5000, 5000);
    std::uniform_int_distribution<std::int64_t> doubleExponent(-360, 330);
    for (int i = 0; i < sweep(2'000); ++i) {
        std::string digits(1, static_cast<char>('1' + random() % 9));
        const int count = i % 4 == 0 ? longCount(random) : shortCount(random);
        for (int d = 1; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        const std::int64_t exponent = i % 2 == 0 ? wideExponent(random) : doubleExponent(random);
        ASSERT_EQ(ours(digits, exponent), library(libraryValue(digits, exponent)))
            << digits << "e" << exponent;
    }
}

// Decimal arithmetic on written numbers, enough to write a halfway point exactly.
std::string alignedDigits(const Written& number, std::int64_t last, std::size_t width)
{
    std::string digits
        = number.digits + std::string(static_cast<std::size_t>(number.exponent - last), '0');
    return std::string(width - digits.size(), '0') + digits;
}

Written sum(const Written& a, const Written& b)
{
    const std::int64_t last = std::min(a.exponent, b.exponent);
    const std::size_t width = 1
        + std::max(a.digits.size() + static_cast<std::size_t>(a.exponent - last),
            b.digits.size() + static_cast<std::size_t>(b.exponent - last));
    const std::string x = alignedDigits(a, last, width);
    const std::string y = alignedDigits(b, last, width);
    std::string digits(width, '0');
    int carry = 0;
    for (std::size_t k = width; k-- > 0;) {
        const int digit = (x[k] - '0') + (y[k] - '0') + carry;
        digits[k] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return { digits.substr(digits.find_first_not_of('0')), last };
}

Written half(const Written& number)
{
    const Written twice = sum(number, number);
    const Written fiveTimes = sum(sum(twice, twice), number);
    return { fiveTimes.digits, fiveTimes.exponent - 1 };
}

// The same number less one unit of its last digit.
std::string lessOneUnit(std::string digits)
{
    std::size_t k = digits.size();
    while (digits[--k] == '0')
        digits[k] = '9';
    --digits[k];
    return digits.substr(digits.find_first_not_of('0'));
}

TEST(ExactDecimalTest, RoundsHalfwayPointsToEvenAndAnythingPastThemUp)
{
    // A point halfway between two neighbouring Extended values needs all its digits (up to about
    // 11,500, for the subnormals) to round to even; a non-zero digit after them, however far out,
    // must round it up, and one less at its last digit down.
    std::mt19937_64 random(2026);
    std::vector<Extended> belows = { withExponent(1, smallestSubnormalExponent), 0,
        withExponent(1, X87Format::smallestNormalExponent), 1 };
    for (int i = 0; i < sweep(100); ++i)
        belows.push_back(randomExtended(random));
    for (const Extended below : belows) {
        const Extended unit = unitInTheLastPlace(below);
        const Extended above = below + unit;
        if (calc::isInfinite(above))
            continue;
        const Written halfway = sum(exactly(below), half(exactly(unit)));
        const Extended even = calc::isWhole(below / (2 * unit)) ? below : above;
        SCOPED_TRACE(library(below));
        EXPECT_EQ(ours(halfway.digits, halfway.exponent), library(even));
        EXPECT_EQ(ours(halfway.digits + std::string(20'000, '0') + "1", halfway.exponent - 20'001),
            library(above));
        EXPECT_EQ(
            ours(lessOneUnit(halfway.digits) + std::string(20'000, '9'), halfway.exponent - 20'000),
            library(below));
    }
}

TEST(ExactDecimalTest, TellsTheEdgesOfTheExtendedRange)
{
    const Written largest = exactly(largestExtended());
    EXPECT_EQ(ours(largest.digits, largest.exponent), library(largestExtended()));
    EXPECT_EQ(ours("118973149535723176", 4915), library(libraryValue("118973149535723176", 4915)));
    EXPECT_EQ(ours("118973149535723177", 4915), "beyond");
    EXPECT_EQ(ours("1", 4933), "beyond");
    const Extended smallest = withExponent(1, smallestSubnormalExponent);
    const Written tiny = exactly(smallest);
    EXPECT_EQ(ours(tiny.digits, tiny.exponent), library(smallest));
    EXPECT_EQ(ours("1", -4951), library(0)); // under half the smallest subnormal
    EXPECT_EQ(ours("", 0), library(0));
}

TEST(ExactDecimalTest, WritesTheLeadingDigitsOfAnyExtendedCorrectlyRounded)
{
    std::mt19937_64 random(1612);
    for (int i = 0; i < sweep(500); ++i) {
        const Extended value = randomExtended(random);
        const std::string text = libraryText("%.17Le", value); // d.ddddddddddddddddde±x
        const std::string expected = text[0] + text.substr(2, 17);
        char digits[18];
        const int point = calc::leadingDigits(value, digits);
        ASSERT_EQ(std::string(digits, 18), expected) << text;
        ASSERT_EQ(point, std::atoi(text.c_str() + 20) + 1) << text;
    }
}

} // namespace

#include "calc/number_text.h"
#include "library_conversions.h"
#include "sweep.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using calc::DecimalSeparator;
using calc::displayNumber;
using calc::Extended;
using calc::parseNumber;

namespace {

// What the calculator does to a number typed back from its own answer field: parse, store as
// double, display.
std::string shownAgain(const std::string& shown, DecimalSeparator separator)
{
    const auto stored = static_cast<double>(parseNumber(shown, separator));
    return displayNumber(stored, separator);
}

TEST(RoundTripTest, ADisplayedAnswerReadsBackToTheSameText)
{
    // 15 digits of the largest doubles round up to 1.79769313486232E308, which lies beyond the
    // double range: those few answers cannot be typed back in. They are the one exception.
    const double largestTypableBack = 1.797693134862315e308;
    std::mt19937_64 random(20261215);
    for (const DecimalSeparator separator : { DecimalSeparator(), DecimalSeparator(",") }) {
        for (int i = 0; i < sweep(200'000); ++i) {
            const auto value = std::bit_cast<double>(random());
            if (!std::isfinite(value) || std::fabs(value) > largestTypableBack)
                continue;
            const std::string shown = displayNumber(value, separator);
            ASSERT_EQ(shownAgain(shown, separator), shown) << "value " << value;
        }
    }
}

TEST(RoundTripTest, TheLargestDoublesShowATextBeyondTheDoubleRange)
{
    const std::string shown = displayNumber(std::numeric_limits<double>::max(), {});
    EXPECT_EQ(shown, "1.79769313486232E308");
    EXPECT_TRUE(std::isinf(static_cast<double>(parseNumber(shown, {}))));
}

TEST(RoundTripTest, TheShortPathAgreesWithTheLibraryConversionOnRandomTexts)
{
    // Up to 19 digits times a power of ten up to 10^27 either way take the parse's short path,
    // one exact multiplication or division, which must give the same correctly rounded value as
    // the C library. (Longer texts take the general conversion, on glibc that same C library's,
    // which the MPFR oracle checks where it is built.) The last digit is not 0, so that no
    // trailing zero moves the power of ten beyond 10^27.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> exponent(-27, 27);
    for (int i = 0; i < sweep(100'000); ++i) {
        std::string digits;
        const int count = digitCount(random);
        for (int d = 1; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        digits += static_cast<char>('1' + random() % 9);
        const std::string text = digits + "e" + std::to_string(exponent(random));
        const Extended expected = libraryValue(text);
        ASSERT_EQ(parseNumber(text, {}), expected) << text;
    }
}

} // namespace

/*
 * Feeds texts to parseNumber and checks either the exact extended value or the rejection with its
 * message. Each table row goes through expectParses, which takes the separator as an argument, so
 * nothing here touches the separator in force for the process. The tables move from the grammar to
 * the separator, then to rounding, the ends of the range and very long texts.
 */
#include "calc/number_text.h"
#include "expect_failure.h"
#include "extended_literal.h"
#include "largest_extended.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using calc::DecimalSeparator;
using calc::EConvertError;
using calc::Extended;
using calc::parseNumber;

namespace {

// A default-constructed separator is ".".
const DecimalSeparator point;
const DecimalSeparator comma(",");

struct Case {
    std::string text;
    std::optional<Extended> value; // none: rejected
};

// Values are compared exactly, with no tolerance. Equality does not tell -0 from 0, so a row
// expecting 0 says nothing about the sign; KeepsTheSignOfZero checks that with isNegative.
void expectParses(const Case& c, DecimalSeparator separator)
{
    SCOPED_TRACE("text '" + c.text + "' with separator '" + std::string(separator.text()) + "'");
    if (c.value) {
        EXPECT_EQ(parseNumber(c.text, separator), *c.value);
    } else {
        // The message quotes the text untrimmed, blanks included, and is the same for bad grammar
        // and for a value beyond the range.
        expectFailure<EConvertError>([&] { parseNumber(c.text, separator); },
            "'" + c.text + "' is not a valid floating point value");
    }
}

const std::optional<Extended> rejected;

TEST(ParseTest, FollowsTheGrammarWithEitherSeparator)
{
    // An exponent letter without digits counts for nothing: "1e+" is 1. "1e-4999" is accepted and
    // underflows to 0, while "1e-5000" is rejected, so a tiny value and an exponent too long to
    // read end differently. The last row gives its length because the string would otherwise end
    // at the zero byte and read as a plain 1.
    const Case cases[] = {
        { "", rejected },
        { "   ", rejected },
        { " 12 ", 12 },
        { "\t12", rejected },
        { "12\t", rejected },
        { "\xC2\xA0"
          "12",
            rejected }, // a non-breaking space is no space
        { "+5", 5 },
        { "-5", -5 },
        { "--5", rejected },
        { "+-5", rejected },
        { "5-", rejected },
        { "+", rejected },
        { "-", rejected },
        { "1e3", 1000 },
        { "1E3", 1000 },
        { "1e+3", 1000 },
        { "1e-3", 0x8.3126e978d4fdf3bp-13_x87 },
        { "1e", 1 },
        { "1e+", 1 },
        { "1e-", 1 },
        { "1e3e", rejected },
        { "e5", rejected },
        { "1 2", rejected },
        { "1e 2", rejected },
        { "0x10", rejected },
        { "INF", rejected },
        { "nan", rejected },
        { "1e499", 0xc.7c265ea160544acp+1654_x87 },
        { "1e4999", rejected },
        { "1e5000", rejected },
        { "1e-5000", rejected },
        { "1e-4999", 0 },
        { "0e4999", 0 },
        { "1e0000000005", 100000 },
        { "1e500", 0xf.9b2ff649b8695d7p+1657_x87 },
        { "00000000000000000000000000012", 12 },
        { "12345678901234567890123", 0xa.750ad939d9c5091p+70_x87 },
        { "Число", rejected },
        { std::string("1\0", 2), rejected },
    };
    // No text in this table holds a separator, so both must give the same result.
    for (const Case& c : cases) {
        expectParses(c, point);
        expectParses(c, comma);
    }
}

TEST(ParseTest, TakesOnlyTheSeparatorInForce)
{
    // Digits may be absent on either side of the separator, even on both: "-," is a zero although
    // "-" alone is rejected, and ",e" is one although "e5" is not.
    const Case withComma[] = {
        { "1,5", 1.5 },
        { "1.5", rejected },
        { ",5", 0.5 },
        { "5,", 5 },
        { ",", 0 },
        { "-,", 0 },
        { ",e", 0 },
        { "1,5,", rejected },
        { "1,,5", rejected },
        { "1 000,5", rejected },
        { "-2,5e-7", -0x8.637bd05af6c69b6p-25_x87 },
    };
    for (const Case& c : withComma)
        expectParses(c, comma);
    expectParses({ "1,5", rejected }, point);
    expectParses({ "1.5", 1.5 }, point);
    expectParses({ "1.000,5", rejected }, point);
}

TEST(ParseTest, TakesAMultiByteSeparatorAsOneCharacter)
{
    const DecimalSeparator arabic("\xD9\xAB"); // "٫"
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // "\xAB5" would be one escape, not a byte and a 5.
    expectParses({ "1\xD9\xAB"
                   "5",
                     1.5 },
        arabic);
    expectParses({ "\xD9\xAB", 0 }, arabic);
    expectParses({ "1\xD9"
                   "5",
                     rejected },
        arabic); // half the character
    expectParses({ "1.5", rejected }, arabic);
}

TEST(ParseTest, KeepsTheSignOfZero)
{
    EXPECT_TRUE(calc::isNegative(parseNumber("-0", point)));
    EXPECT_TRUE(calc::isNegative(parseNumber("-,", comma)));
    EXPECT_FALSE(calc::isNegative(parseNumber("0", point)));
}

TEST(ParseTest, ReadsTheValueExactlyHoweverLongTheText)
{
    const std::string manyZeros(5000, '0');
    // Zeros and exponent must cancel without loss: 499 zeros and a 1 after the point make 10^-500,
    // which e500 brings back to 1.
    const Case cases[] = {
        { "1." + manyZeros, 1 }, { "0." + std::string(499, '0') + "1e500", 1 },
        { manyZeros + "7", 7 }, { "1" + std::string(500, '0') + "e-500", 1 },
        { "1" + manyZeros + "e-5000", rejected }, // the exponent stops at 500
        // Correct rounding: 2^64 + 1 lies halfway between two extended values and rounds to even;
        // one more digit far behind decides upwards.
        { "18446744073709551617", 18446744073709551616.0 },
        { "18446744073709551617." + manyZeros + "1", 0x8.000000000000001p+61_x87 },
        { "0.1", 0xc.ccccccccccccccdp-7_x87 },
        { "3.141592653589793238462643383279", 0xc.90fdaa22168c235p-2_x87 },
        { "1.18973149535723176502e4932", largestExtended() },
        { "1.18973149535723176508575932662800702e4932", rejected }, // rounds up past the largest
    };
    for (const Case& c : cases)
        expectParses(c, point);
}

TEST(ParseTest, ReadsTheEdgesOfTheRangeWhereverTheDigitsStand)
{
    // Half the smallest subnormal is 1.82259976594123730126…e-4951: a hair above it rounds up to
    // that subnormal, a hair below to zero, however the digits are placed around the separator.
    // At the top, 10^4932 lies within the range, which ends at 1.18973…e4932.
    const Extended smallest = 0x1p-16445_x87;
    // The range is judged by the value, not by the written exponent: 18225997659412373013e-4970
    // has 20 digits, so it is 1.82…e-4951 and still rounds up to the smallest subnormal, while
    // 0.0000999e4937 is 9.99e4932 and too large.
    const Case cases[] = {
        { "3.6451995318824746025e-4951", smallest },
        { "1.8225997659412373013e-4951", smallest },
        { "-1.8225997659412373013e-4951", -smallest },
        { "0.000018225997659412373013e-4946", smallest },
        { "18225997659412373013e-4970", smallest },
        { "1.8225997659412373012e-4951", 0 },
        { "9.99e-4952", 0 },
        { "1e4932", 0xd72cb2a95c7ef6cdp+16320_x87 },
        { "9.99e4932", rejected },
        { "0.0000999e4937", rejected },
    };
    for (const Case& c : cases)
        expectParses(c, point);
}

TEST(ParseTest, HandlesAMillionDigits)
{
    // Without an exponent the size comes from the digit count alone: a million nines overflow, the
    // same nines after the point round up to 1, and a 1 behind a million zeros underflows to 0.
    const std::string nines(1'000'000, '9');
    expectParses({ nines, rejected }, point);
    expectParses({ "0." + nines, 1 }, point);
    expectParses({ "0." + std::string(1'000'000, '0') + "1", 0 }, point);
}

} // namespace

// The x87 processor and the MPFR Extended, side by side: both must give the same bits for every
// operation, and the parse must round every text as MPFR does. Built where long double is the x87
// format and MPFR is found.

#include "calc/errors.h"
#include "calc/extended_precision.h"
#include "calc/mpfr_extended.h"
#include "calc/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <ostream>
#include <random>
#include <string>
#include <utility>

namespace {

using calc::MpfrExtended;

constexpr int smallestSubnormalExponent = -16445; // of the last bit
constexpr int largestExponent = 16383; // of the leading bit

// The kinds of operand pairs where a rounding is most easily got wrong.
enum class Pairs {
    RandomExtended, // any significand, any exponent: overflows, underflows, cancellations
    NearOverflow, // sums, products and quotients that land at the top of the range
    SubnormalResults, // results among the subnormals, where fewer bits are kept
    HalfwaySums, // one operand half a unit of the other's last place away, or a hair off it
    SixtyFiveBitProducts, // integers whose exact product has a bit or two more than 64
    DoublesNearHalfway, // doubles whose exact result lies near halfway between two doubles
};

std::string nameOf(Pairs kind)
{
    constexpr const char* names[] = { "RandomExtended", "NearOverflow", "SubnormalResults",
        "HalfwaySums", "SixtyFiveBitProducts", "DoublesNearHalfway" };
    return names[static_cast<int>(kind)];
}

void PrintTo(Pairs kind, std::ostream* out)
{
    *out << nameOf(kind);
}

// 64 random bits, the leading one set, × 2^`leadingBit` - 63, rounded where it falls among the
// subnormals; either sign.
long double randomValue(std::mt19937_64& random, int leadingBit)
{
    const long double magnitude = std::ldexp(
        static_cast<long double>(random() | (std::uint64_t { 1 } << 63)), leadingBit - 63);
    return random() % 2 == 0 ? magnitude : -magnitude;
}

int uniform(std::mt19937_64& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The `index`-th pair of `kind`, from `random`.
std::pair<long double, long double> pairOf(Pairs kind, int index, std::mt19937_64& random)
{
    switch (kind) {
    case Pairs::RandomExtended:
        return { randomValue(random, uniform(random, smallestSubnormalExponent, largestExponent)),
            randomValue(random, uniform(random, smallestSubnormalExponent, largestExponent)) };
    case Pairs::NearOverflow: {
        const int top = uniform(random, largestExponent - 8, largestExponent);
        const int other = uniform(random, 0, largestExponent);
        switch (index % 3) {
        case 0: // sums
            return { randomValue(random, top), randomValue(random, uniform(random, 16300, top)) };
        case 1: // products
            return { randomValue(random, other),
                randomValue(random, top - other + uniform(random, -1, 1)) };
        default: // quotients
            return { randomValue(random, top), randomValue(random, uniform(random, -2, 1)) };
        }
    }
    case Pairs::SubnormalResults: {
        const int bottom = uniform(random, smallestSubnormalExponent - 2, -16382 + 2);
        const int other = uniform(random, 0, 16000);
        switch (index % 3) {
        case 0: // sums and differences of subnormals and the smallest normals
            return { randomValue(random, uniform(random, smallestSubnormalExponent, -16370)),
                randomValue(random, uniform(random, smallestSubnormalExponent, -16370)) };
        case 1: // products
            return { randomValue(random, other), randomValue(random, bottom - other) };
        default: // quotients
            return { randomValue(random, bottom + other), randomValue(random, other) };
        }
    }
    case Pairs::HalfwaySums: {
        const int leadingBit = uniform(random, -16000, 16000);
        const long double a = randomValue(random, leadingBit);
        // Half a unit of a's last place, exactly or off by a hair above or below.
        long double half = std::ldexp(1.0L, leadingBit - 64);
        const int hair = uniform(random, 0, 63);
        if (hair > 0)
            half += (random() % 2 == 0 ? 1 : -1) * std::ldexp(1.0L, leadingBit - 64 - hair);
        return { a, random() % 2 == 0 ? half : -half };
    }
    case Pairs::SixtyFiveBitProducts: {
        const auto factor = [&random] {
            const std::uint64_t bits = (random() >> 30) | (std::uint64_t { 1 } << 32) | 1;
            return std::ldexp(static_cast<long double>(bits), uniform(random, -8000, 8000));
        };
        return { factor(), factor() };
    }
    case Pairs::DoublesNearHalfway: {
        const double a
            = std::ldexp(static_cast<double>((random() >> 11) | (std::uint64_t { 1 } << 52)),
                uniform(random, -1074, 970));
        int exponent = 0;
        std::frexp(a, &exponent);
        // Half a unit of a's last place as a double, or a hair off it.
        double half = std::ldexp(1.0, exponent - 54);
        const int hair = uniform(random, 0, 52);
        if (hair > 0)
            half += (random() % 2 == 0 ? 1 : -1) * std::ldexp(1.0, exponent - 54 - hair);
        return { a, index % 2 == 0 ? half : -half };
    }
    }
    return { 0, 0 };
}

constexpr int pairsOfEachKind = 200'000;

std::string hexadecimal(long double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// The significand and exponent as they are, not as a conversion to long double would round them.
std::string hexadecimal(MpfrExtended value)
{
    if (value != value || isInfinite(value) || value == 0)
        return hexadecimal(static_cast<long double>(value));
    int exponent = 0;
    const std::uint64_t significand = significandOf(absolute(value), exponent);
    char text[48];
    std::snprintf(text, sizeof text, "%s0x%016llxp%+d", isNegative(value) ? "-" : "",
        static_cast<unsigned long long>(significand), exponent);
    return text;
}

// The same number with the same sign, or both not a number: the same x87 bits.
bool sameBits(MpfrExtended a, MpfrExtended b)
{
    return (a == b && isNegative(a) == isNegative(b))
        || (a != a && b != b); // a NaN is unequal to itself
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)
        || (std::isnan(a) && std::isnan(b));
}

class MpfrOracleTest : public testing::TestWithParam<Pairs> { };

TEST_P(MpfrOracleTest, GivesTheSameBitsAsTheProcessor)
{
    std::mt19937_64 random(16122026u + static_cast<unsigned>(GetParam()));
    const calc::ExtendedPrecisionScope fullPrecision;
    for (int i = 0; i < pairsOfEachKind; ++i) {
        const auto [a, b] = pairOf(GetParam(), i, random);
        const MpfrExtended x(a);
        const MpfrExtended y(b);
        const std::pair<char, std::pair<long double, MpfrExtended>> results[] = {
            { '+', { a + b, x + y } },
            { '-', { a - b, x - y } },
            { '*', { a * b, x * y } },
            { '/', { a / b, x / y } },
        };
        for (const auto& [operation, result] : results) {
            const MpfrExtended processor(result.first); // exact
            const MpfrExtended emulated = result.second;
            const volatile double processorStored = static_cast<double>(result.first);
            const auto emulatedStored = static_cast<double>(emulated);
            if (!sameBits(processor, emulated) || !sameBits(processorStored, emulatedStored))
                FAIL() << "pair " << i << ": " << hexadecimal(a) << ' ' << operation << ' '
                       << hexadecimal(b) << " gives " << hexadecimal(processor) << " (stored "
                       << hexadecimal(processorStored) << ") on the processor, "
                       << hexadecimal(emulated) << " (stored " << hexadecimal(emulatedStored)
                       << ") with MPFR";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OperandPairs, MpfrOracleTest,
    testing::Values(Pairs::RandomExtended, Pairs::NearOverflow, Pairs::SubnormalResults,
        Pairs::HalfwaySums, Pairs::SixtyFiveBitProducts, Pairs::DoublesNearHalfway),
    [](const testing::TestParamInfo<Pairs>& pairs) { return nameOf(pairs.param); });

// What MPFR makes of a text at the x87 format: the correctly rounded value, "beyond" past the
// range.
std::string mpfrParse(const std::string& text)
{
    const mpfr_exp_t callerSmallest = mpfr_get_emin();
    const mpfr_exp_t callerLargest = mpfr_get_emax();
    mpfr_set_emin(smallestSubnormalExponent + 1);
    mpfr_set_emax(largestExponent + 1);
    mpfr_t value;
    mpfr_init2(value, 64);
    const int ternary = mpfr_strtofr(value, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    const long double rounded = mpfr_get_ld(value, MPFR_RNDN);
    mpfr_clear(value);
    mpfr_set_emin(callerSmallest);
    mpfr_set_emax(callerLargest);
    return std::isinf(rounded) ? "beyond" : hexadecimal(rounded);
}

std::string calculatorParse(const std::string& text)
{
    try {
        return hexadecimal(static_cast<long double>(calc::parseNumber(text, {})));
    } catch (const calc::EConvertError&) {
        return "beyond";
    }
}

// `units` × 2^`exponent`, plus `hair` × 2^(`exponent` - 100), written out exactly in decimal: up to
// 12,000 significant digits, more than any of these numbers has.
std::string exactText(std::uint64_t units, int exponent, int hair)
{
    mpfr_t value;
    mpfr_init2(value, 256);
    mpfr_set_uj_2exp(value, units, exponent, MPFR_RNDN);
    mpfr_t offset;
    mpfr_init2(offset, 8);
    mpfr_set_si_2exp(offset, hair, exponent - 100, MPFR_RNDN);
    mpfr_add(value, value, offset, MPFR_RNDN); // exact at 256 bits
    mpfr_exp_t decimalExponent = 0;
    char* digits = mpfr_get_str(nullptr, &decimalExponent, 10, 12'000, value, MPFR_RNDN);
    const std::string text = "0." + std::string(digits) + "e" + std::to_string(decimalExponent);
    mpfr_free_str(digits);
    mpfr_clear(offset);
    mpfr_clear(value);
    return text;
}

TEST(MpfrOracleTest, ParsesEdgeTextsAsMpfrRounds)
{
    constexpr std::uint64_t allOnes = ~std::uint64_t { 0 };
    // Points halfway between two neighbouring extended values, where the rounding goes to even,
    // and a hair either side of each.
    const std::pair<std::uint64_t, int> halfways[] = {
        { 1, smallestSubnormalExponent - 1 }, // between zero and the smallest subnormal
        { 3, smallestSubnormalExponent - 1 }, // between one and two subnormal units
        { 5, smallestSubnormalExponent - 1 }, // between two and three
        { allOnes, smallestSubnormalExponent - 1 }, // the largest subnormal and the smallest normal
        { allOnes, -16382 - 64 }, // within the normals, just above the smallest
        { (allOnes >> 1) | 1, -1 - 64 }, // below one
        { allOnes, largestExponent - 63 }, // past the largest value: beyond the range
    };
    for (const auto& [units, exponent] : halfways) {
        for (const int hair : { -1, 0, 1 }) {
            const std::string text = exactText(units, exponent, hair);
            ASSERT_EQ(calculatorParse(text), mpfrParse(text))
                << units << " × 2^" << exponent << " and " << hair << " × 2^" << exponent - 100;
        }
    }
    // Short and long texts at the edges of the range and in between. (Fewer at the bottom, where
    // the parse takes its slower exact conversion.)
    std::mt19937_64 random(1612);
    for (int i = 0; i < 4'000; ++i) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        text += '.';
        const int digits = i % 10 == 0 ? uniform(random, 20, 60) : uniform(random, 0, 21);
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        const int exponent = i % 8 == 0 ? uniform(random, -4952, -4930)
            : i % 8 < 3                 ? uniform(random, 4920, 4933)
                                        : uniform(random, -400, 400);
        text += 'e' + std::to_string(exponent);
        ASSERT_EQ(calculatorParse(text), mpfrParse(text)) << text;
    }
}

} // namespace

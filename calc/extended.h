#pragma once

// What Extended is on this target, decided here and nowhere else: the x87 80-bit format (a 64-bit
// significand, exponents from -16382 to 16383, subnormals below), computed by the processor where
// its long double is that format, and by MPFR set up as that format everywhere else, so that every
// target gives the same bits. A target with neither does not build.

#include "calc/processor.h"

#include <cstdint>
#include <limits>

namespace calc {

// floor(n × log10(2)), the power of ten at or below 2^n, worked out by the compiler.
// log10(2) = 0.30102999566398… lies strictly between the two fractions below: where both give the
// same floor, so does log10(2) itself, and where they do not, the build stops rather than guess.
consteval int decimalExponentOfPowerOfTwo(int n)
{
    constexpr std::int64_t scale = 100'000'000'000;
    constexpr std::int64_t log10Of2Below = 30'102'999'566;
    constexpr std::int64_t log10Of2Above = 30'102'999'567;
    const auto floorOf
        = [](std::int64_t scaled) { return (scaled >= 0 ? scaled : scaled - (scale - 1)) / scale; };
    const std::int64_t below = floorOf(n * log10Of2Below);
    if (below != floorOf(n * log10Of2Above))
        throw "n log10(2) lies too near a whole number for the two fractions to place it";
    return static_cast<int>(below);
}

// The x87 extended format, whatever type computes in it. The calculation takes every limit from
// here; the decimal ones are derived from the binary ones, never typed in.
struct X87Format {
    // Bits of the significand, its leading one included.
    static constexpr int significandBits = 64;
    // The binary exponents of the largest and of the smallest normal value, as 1.f × 2^e.
    static constexpr int largestExponent = 16383;
    static constexpr int smallestNormalExponent = -16382;
    // The smallest subnormal value is 2^smallestSubnormalExponent: the last bit of the smallest
    // normal one.
    static constexpr int smallestSubnormalExponent = smallestNormalExponent - (significandBits - 1);

    // The largest value lies below 10^(largestDecimalExponent + 1). It falls short of
    // 2^(largestExponent + 1) by one part in 2^64 only, far less than the distance from that power
    // of two to the nearest power of ten, so both lie between the same two powers of ten.
    static constexpr int largestDecimalExponent = decimalExponentOfPowerOfTwo(largestExponent + 1);
    // The smallest normal value lies above 10^(smallestNormalDecimalExponent - 1), and
    // 10^smallestNormalDecimalExponent is normal (no power of two but 1 is a power of ten).
    static constexpr int smallestNormalDecimalExponent
        = decimalExponentOfPowerOfTwo(smallestNormalExponent) + 1;
    // decimalDigits significant digits always survive a round trip through the format: a step of
    // the significand, one part in 2^(significandBits - 1), is finer than one in 10^decimalDigits.
    static constexpr int decimalDigits = decimalExponentOfPowerOfTwo(significandBits - 1);
    // The smallest subnormal value lies in [10^smallestSubnormalDecimalExponent, 10 times that).
    static constexpr int smallestSubnormalDecimalExponent
        = decimalExponentOfPowerOfTwo(smallestSubnormalExponent);

    // Where the leading digit of a decimal number stands, as 10^lead, settles some outcomes
    // before any conversion. Above largestLeadExponent the number reaches
    // 10^(largestDecimalExponent + 1) and exceeds the largest value. Below smallestLeadExponent it
    // lies under a tenth of 10^smallestSubnormalDecimalExponent, so under half the smallest
    // subnormal (halving takes less than a power of ten off), and rounds to zero.
    static constexpr int largestLeadExponent = largestDecimalExponent;
    static constexpr int smallestLeadExponent = smallestSubnormalDecimalExponent - 1;
};

#if CALC_LONG_DOUBLE_IS_X87
// Where long double is the x87 format, its limits, as the compiler knows them, confirm the ones
// above, decimal ones included; elsewhere the derivation stands alone.
static_assert(std::numeric_limits<long double>::digits == X87Format::significandBits
    && std::numeric_limits<long double>::max_exponent - 1 == X87Format::largestExponent
    && std::numeric_limits<long double>::min_exponent - 1 == X87Format::smallestNormalExponent
    && std::numeric_limits<long double>::has_denorm == std::denorm_present);
static_assert(
    std::numeric_limits<long double>::max_exponent10 == X87Format::largestDecimalExponent);
static_assert(
    std::numeric_limits<long double>::min_exponent10 == X87Format::smallestNormalDecimalExponent);
static_assert(std::numeric_limits<long double>::digits10 == X87Format::decimalDigits);
static_assert(std::numeric_limits<long double>::denorm_min()
        * static_cast<long double>(std::uint64_t { 1 } << (X87Format::significandBits - 1))
    == std::numeric_limits<long double>::min());
// The smallest subnormal, brought up by one factor of ten at a time (each product off by one part
// in 2^64 at most), lands between 1 and 10.
consteval bool smallestSubnormalLiesInItsDecade()
{
    long double scaled = std::numeric_limits<long double>::denorm_min();
    for (int n = X87Format::smallestSubnormalDecimalExponent; n < 0; ++n)
        scaled *= 10;
    return scaled >= 1 && scaled < 10;
}
static_assert(smallestSubnormalLiesInItsDecade());
#endif

} // namespace calc

#if defined(CALC_EXTENDED_MPFR)

#include "calc/mpfr_extended.h"

namespace calc {

// Extended, emulated exactly by MPFR.
using Extended = MpfrExtended;

// `significand` × 2^`exponent`, rounded to nearest, ties to even.
inline Extended withExponent(std::uint64_t significand, int exponent) noexcept
{
    return MpfrExtended::withExponent(significand, exponent);
}

} // namespace calc

#elif CALC_LONG_DOUBLE_IS_X87

#include <cmath>

namespace calc {

// Extended, computed by the processor: long double is the x87 format here.
using Extended = long double;

// `significand` × 2^`exponent`, rounded to nearest, ties to even.
inline Extended withExponent(std::uint64_t significand, int exponent) noexcept
{
    return std::ldexp(static_cast<Extended>(significand), exponent);
}

// The magnitude of `value`.
inline Extended absolute(Extended value) noexcept
{
    return std::fabs(value);
}

// Whether the sign of `value` is negative, for zero too.
inline bool isNegative(Extended value) noexcept
{
    return std::signbit(value);
}

// Whether a finite `value` is a whole number.
inline bool isWhole(Extended value) noexcept
{
    return value == std::trunc(value);
}

// Whether `value` is an infinity.
inline bool isInfinite(Extended value) noexcept
{
    return std::isinf(value);
}

// The 64 bits of a finite, positive `value`'s significand, its leading one at the top, and the
// power of two of its last bit: `value` is the result × 2^`exponent`.
inline std::uint64_t significandOf(Extended value, int& exponent) noexcept
{
    const Extended fraction = std::frexp(value, &exponent);
    exponent -= X87Format::significandBits;
    return static_cast<std::uint64_t>(std::ldexp(fraction, X87Format::significandBits));
}

} // namespace calc

#else
#error "Extended needs long double in the x87 format (x86) or MPFR (CALC_EXTENDED_MPFR)"
#endif

#pragma once

// What Extended is on this target, decided here and nowhere else: the x87 80-bit format (a 64-bit
// significand, exponents from -16382 to 16383, subnormals below), computed by the processor where
// its long double is that format, and by MPFR set up as that format everywhere else, so that every
// target gives the same bits. A target with neither does not build.

#include "calc/processor.h"

#include <cstdint>

namespace calc {

// The x87 extended format, whatever type computes in it. The calculation takes every limit from
// here.
struct X87Format {
    // Bits of the significand, its leading one included.
    static constexpr int significandBits = 64;
    // The binary exponents of the largest and of the smallest normal value, as 1.f × 2^e.
    static constexpr int largestExponent = 16383;
    static constexpr int smallestNormalExponent = -16382;
    // The largest value lies below 10^(largestDecimalExponent + 1), the smallest normal value above
    // 10^(smallestNormalDecimalExponent - 1), and decimalDigits significant digits always survive
    // a round trip through the format.
    static constexpr int largestDecimalExponent = 4932;
    static constexpr int smallestNormalDecimalExponent = -4931;
    static constexpr int decimalDigits = 18;
};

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
#include <limits>

namespace calc {

// Extended, computed by the processor: long double is the x87 format here.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == X87Format::significandBits
    && std::numeric_limits<Extended>::max_exponent - 1 == X87Format::largestExponent
    && std::numeric_limits<Extended>::min_exponent - 1 == X87Format::smallestNormalExponent
    && std::numeric_limits<Extended>::has_denorm == std::denorm_present);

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

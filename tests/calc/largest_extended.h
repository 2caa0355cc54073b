#pragma once

#include "calc/extended.h"

#include <cstdint>

// The largest finite Extended: every bit of the significand set, at the largest exponent.
inline calc::Extended largestExtended() noexcept
{
    constexpr int lastBit
        = calc::X87Format::largestExponent - (calc::X87Format::significandBits - 1);
    return calc::withExponent(~std::uint64_t { 0 }, lastBit);
}

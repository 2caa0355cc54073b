#pragma once

#include "calc/exact_decimal.h"

#include <cstdint>
#include <string>

namespace calc {

// Rounds `digits` × 10^`exponent` to the nearest Extended, ties to even, by the fastest conversion
// known to be exact with this toolchain: the C++ library's where its tests show it exact, else
// roundToExtended. `digits` holds ASCII digits with no leading zero; it is used as scratch space.
// A value under half the smallest subnormal gives zero; Range::Beyond when the value exceeds the
// extended range.
Range digitsToExtended(std::string& digits, std::int64_t exponent, Extended& magnitude);

} // namespace calc

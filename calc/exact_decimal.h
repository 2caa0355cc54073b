#pragma once

#include "calc/number_text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace calc {

// Conversions between decimal digits and Extended that are exact on every toolchain, because they
// work on the decimal digits themselves (shifting them by powers of two) and take nothing from the
// C or C++ library but the placing of an exponent. Slower than a library conversion that is known
// to be exact; the parse and the display use them where no such library conversion exists.

// Whether `digits` × 10^`exponent` lies within the extended range once rounded.
enum class Range { Within, Beyond };

// Rounds `digits` × 10^`exponent` to the nearest Extended, ties to even, subnormals included.
// `digits` holds ASCII digits only, with no leading zero (empty means zero); any number of them.
// Gives Range::Beyond, leaving `magnitude` unspecified, when the rounded value exceeds the
// largest finite Extended. Never throws.
Range roundToExtended(std::string_view digits, std::int64_t exponent, Extended& magnitude) noexcept;

// Writes the first `digits.size()` (1 to 40) significant decimal digits of a finite, positive
// `magnitude` into `digits`, as ASCII, correctly rounded (to nearest, ties to even), and gives the
// decimal exponent E such that the rounded value is 0.d1 d2 … dn × 10^E. Never throws.
int leadingDigits(Extended magnitude, std::span<char> digits) noexcept;

} // namespace calc

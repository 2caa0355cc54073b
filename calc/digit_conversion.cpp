#include "calc/digit_conversion.h"

#include "calc/processor.h"

#include <charconv>

namespace calc {

#if CALC_FROM_CHARS_LONG_DOUBLE_EXACT && !defined(CALC_EXTENDED_MPFR)

// Where the library reads long double exactly and Extended is long double, its conversion is
// about ten times faster than roundToExtended on typical long texts. (Where MPFR computes
// Extended, long double is another format.)
Range digitsToExtended(std::string& digits, std::int64_t exponent, Extended& magnitude)
{
    const std::size_t significantDigits = digits.size();
    digits += 'e';
    digits += std::to_string(exponent);
    const auto [end, error] = std::from_chars(
        digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::scientific);
    if (error == std::errc::result_out_of_range) {
        // Below the normal range it gives no value at all, where a subnormal (or zero) is due.
        digits.resize(significantDigits);
        return roundToExtended(digits, exponent, magnitude);
    }
    return Range::Within;
}

#else

Range digitsToExtended(std::string& digits, std::int64_t exponent, Extended& magnitude)
{
    return roundToExtended(digits, exponent, magnitude);
}

#endif

} // namespace calc

#include "calc/digit_conversion.h"

#include <charconv>

namespace calc {

#if defined(__GLIBCXX__) && defined(__GLIBC__) && !defined(CALC_EXTENDED_MPFR)

// libstdc++ on the GNU C library reads long double through the C library's exact conversion, at
// the full extended precision and range, and about ten times faster than roundToExtended on
// typical long texts. (With MinGW-w64, the same libstdc++ reads long double at double precision
// and range; elsewhere nothing has been shown exact, and where MPFR computes Extended, long double
// is another format.)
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

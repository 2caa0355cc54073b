#include "calc/digit_conversion.h"
#include "calc/errors.h"
#include "calc/extended_precision.h"
#include "calc/number_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace calc {
namespace {

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The exponent stops taking digits once its value reaches this; a digit left over rejects.
constexpr int exponentStop = 500;

// What the grammar took from a text: the digits on both sides of the separator and the
// exponent, before any conversion.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

// Applies the grammar to the whole text; false when the text is not a number.
bool splitNumber(std::string_view text, std::string_view separator, NumberParts& parts)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    const auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < end && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };

    while (i < end && text[i] == ' ')
        ++i;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    parts.integerDigits = takeDigits();
    bool hasSeparator = false;
    if (text.substr(i).starts_with(separator)) {
        hasSeparator = true;
        i += separator.size();
        parts.fractionDigits = takeDigits();
    }
    if (parts.integerDigits.empty() && !hasSeparator)
        return false;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < end && isDigit(text[i]) && parts.exponent < exponentStop)
            parts.exponent = parts.exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            parts.exponent = -parts.exponent;
    }
    while (i < end && text[i] == ' ')
        ++i;
    return i == end;
}

// Exact powers of ten: 10^27 = 2^27 * 5^27 and 5^27 < 2^64, so each fits the 64-bit significand,
// and each product below is exact. Worked out once at start-up (27 multiplications), since an
// Extended that MPFR computes has no compile-time arithmetic.
const std::array<Extended, 28> exactPowersOfTen = [] {
    std::array<Extended, 28> powers {};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();

// Significant digits, gathered from both sides of the separator, and the power of ten of the
// last one: the number is digits × 10^lastExponent.
struct Significand {
    std::string digits;
    std::int64_t lastExponent = 0;
};

Significand significandOf(const NumberParts& parts)
{
    const std::string_view integer = parts.integerDigits;
    const std::string_view fraction = parts.fractionDigits;
    const auto isNonZero = [](char c) { return c != '0'; };
    Significand result;
    // Leading zeros carry no value, nor do trailing ones once the exponent accounts for them.
    std::size_t first = 0;
    while (first < integer.size() && !isNonZero(integer[first]))
        ++first;
    if (first < integer.size()) {
        result.digits.assign(integer.substr(first));
        result.digits += fraction;
    } else {
        std::size_t firstInFraction = 0;
        while (firstInFraction < fraction.size() && !isNonZero(fraction[firstInFraction]))
            ++firstInFraction;
        result.digits.assign(fraction.substr(firstInFraction));
    }
    const std::size_t kept = result.digits.find_last_not_of('0');
    const std::size_t trailingZeros
        = kept == std::string::npos ? result.digits.size() : result.digits.size() - kept - 1;
    result.digits.resize(result.digits.size() - trailingZeros);
    result.lastExponent = static_cast<std::int64_t>(trailingZeros) + parts.exponent
        - static_cast<std::int64_t>(fraction.size());
    return result;
}

// Whether the digits and exponent are exact extended values, so that one multiplication or
// division gives the correctly rounded number (Clinger's fast path).
bool fitsFastPath(const Significand& s) noexcept
{
    constexpr std::size_t uint64Digits = 19;
    const auto largestPower = static_cast<std::int64_t>(exactPowersOfTen.size()) - 1;
    return s.digits.size() <= uint64Digits && s.lastExponent >= -largestPower
        && s.lastExponent <= largestPower;
}

Extended fastPathValue(const Significand& s) noexcept
{
    std::uint64_t integer = 0;
    for (const char c : s.digits)
        integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    const Extended whole = static_cast<Extended>(integer);
    const auto power
        = static_cast<std::size_t>(s.lastExponent < 0 ? -s.lastExponent : s.lastExponent);
    return s.lastExponent < 0 ? whole / exactPowersOfTen[power] : whole * exactPowersOfTen[power];
}

// The correctly rounded magnitude; Range::Beyond when it exceeds the extended range.
Range magnitudeOf(Significand s, Extended& magnitude)
{
    magnitude = 0;
    if (s.digits.empty())
        return Range::Within;
    const std::int64_t leadExponent
        = s.lastExponent + static_cast<std::int64_t>(s.digits.size()) - 1;
    // Past the format's bounds the outcome is known without a conversion.
    if (leadExponent > X87Format::largestLeadExponent)
        return Range::Beyond;
    if (leadExponent < X87Format::smallestLeadExponent)
        return Range::Within;
    if (fitsFastPath(s)) {
        magnitude = fastPathValue(s);
        return Range::Within;
    }
    return digitsToExtended(s.digits, s.lastExponent, magnitude);
}

} // namespace

Extended parseNumber(std::string_view text, DecimalSeparator separator)
{
    NumberParts parts;
    if (!splitNumber(text, separator.text(), parts))
        throw EConvertError(text);
    const ExtendedPrecisionScope fullPrecision;
    Extended magnitude = 0;
    if (magnitudeOf(significandOf(parts), magnitude) == Range::Beyond)
        throw EConvertError(text);
    return parts.negative ? -magnitude : magnitude;
}

} // namespace calc

#include "calc/exact_decimal.h"
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace calc {
namespace {

constexpr int recordDigits = 18; // taken exactly from the value
constexpr int shownDigits = 15; // kept by the 16th-digit rule
static_assert(shownDigits < recordDigits, "the digit after the shown ones decides the rounding");

// 10^shownDigits, exact in a double: the least whole number with more digits than are shown.
constexpr double firstUnshownWhole = [] {
    double power = 1;
    for (int digit = 0; digit < shownDigits; ++digit)
        power *= 10;
    return power;
}();

// A decimal digit record: the magnitude is 0.d1 d2 … dn × 10^exponent, with at most 15 digits
// and no trailing zeros.
struct DigitRecord {
    std::array<char, recordDigits> digits {};
    int count = 0;
    int exponent = 0;
};

// The 18 significant digits of `magnitude`, correctly rounded, and its decimal exponent.
DigitRecord eighteenDigits(Extended magnitude)
{
    DigitRecord record;
    record.count = recordDigits;
    const auto asDouble = static_cast<double>(magnitude);
    if (static_cast<Extended>(asDouble) != magnitude) {
        // Only a double is ever shown; any other Extended takes the slower exact conversion, as
        // no C++ library's long double conversion has been shown exact on every toolchain.
        record.exponent = leadingDigits(magnitude, record.digits);
        return record;
    }
    // The C++ library's double conversion is exact wherever the display's tests run, and fast.
    std::array<char, 32> text {};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), asDouble,
        std::chars_format::scientific, recordDigits - 1);
    static_cast<void>(error); // the buffer holds the longest form
    // The text is "d.ddddddddddddddddde±x": one digit, the point, 17 digits, the exponent.
    record.digits[0] = text[0];
    std::copy(text.data() + 2, text.data() + 1 + recordDigits, record.digits.begin() + 1);
    const char* exponentStart = text.data() + 2 + recordDigits; // after the "e"
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    record.exponent = exponent + 1;
    return record;
}

// Cuts the record to 15 digits by the 16th digit alone, then drops trailing zeros.
void cutToShownDigits(DigitRecord& record)
{
    const bool roundUp = record.digits[shownDigits] >= '5';
    record.count = shownDigits;
    if (roundUp) {
        // The carry drops each "9" it passes; past the first digit the record becomes "1".
        while (record.count > 0 && record.digits[static_cast<std::size_t>(record.count - 1)] == '9')
            --record.count;
        if (record.count == 0) {
            record.digits[0] = '1';
            record.count = 1;
            ++record.exponent;
        } else {
            ++record.digits[static_cast<std::size_t>(record.count - 1)];
        }
    }
    while (record.count > 1 && record.digits[static_cast<std::size_t>(record.count - 1)] == '0')
        --record.count;
}

// The text of a record, written into one buffer so that the answer is allocated at most once.
std::string layOut(const DigitRecord& record, bool negative, std::string_view separator)
{
    // Longest: a sign, "0", a separator, three zeros and 15 digits; or a sign, 15 digits, a
    // separator and an exponent such as "E-4951".
    std::array<char, 40> buffer {};
    char* out = buffer.data();
    const auto put
        = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
    const std::string_view digits(record.digits.data(), static_cast<std::size_t>(record.count));
    const int e = record.exponent;
    if (negative)
        *out++ = '-';
    if (e > shownDigits || e < -3) {
        *out++ = digits[0];
        if (digits.size() > 1) {
            put(separator);
            put(digits.substr(1));
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer.data() + buffer.size(), e - 1).ptr;
    } else if (e >= 1) {
        const auto integerDigits = static_cast<std::size_t>(e);
        put(digits.substr(0, integerDigits));
        if (digits.size() < integerDigits) {
            out = std::fill_n(out, integerDigits - digits.size(), '0');
        } else if (digits.size() > integerDigits) {
            put(separator);
            put(digits.substr(integerDigits));
        }
    } else {
        *out++ = '0';
        put(separator);
        out = std::fill_n(out, -e, '0');
        put(digits);
    }
    return std::string(buffer.data(), out);
}

} // namespace

std::string displayNumber(Extended value, DecimalSeparator separator)
{
    if (value == 0)
        return "0";
    // A whole number of up to 15 digits shows as it is, in fixed notation: the most common answer
    // needs no digit record.
    if (absolute(value) < firstUnshownWhole && isWhole(value)) {
        std::array<char, 24> text {};
        const auto end
            = std::to_chars(text.data(), text.data() + text.size(), static_cast<long long>(value))
                  .ptr;
        return std::string(text.data(), end);
    }
    DigitRecord record = eighteenDigits(absolute(value));
    cutToShownDigits(record);
    return layOut(record, isNegative(value), separator.text());
}

} // namespace calc

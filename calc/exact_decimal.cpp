#include "calc/exact_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace calc {
namespace {

// The significand is worked on as one std::uint64_t.
constexpr int significandBits = X87Format::significandBits;
static_assert(significandBits == 64);
constexpr int largestExponent = X87Format::largestExponent;
constexpr int smallestNormalExponent = X87Format::smallestNormalExponent;

// With the value written 0.d1 d2 … × 10^point, its leading digit stands at 10^(point - 1): above
// this point it exceeds the extended range whatever its digits; below this one it rounds to zero.
constexpr std::int64_t largestPoint = X87Format::largestLeadExponent + 1;
constexpr std::int64_t smallestPoint = X87Format::smallestLeadExponent + 1;

// base^n, where it fits 64 bits.
constexpr std::uint64_t power(std::uint64_t base, int n) noexcept
{
    std::uint64_t result = 1;
    for (int i = 0; i < n; ++i)
        result *= base;
    return result;
}

// The number of decimal digits of n.
constexpr int decimalDigitsOf(std::int64_t n) noexcept
{
    int digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

// The most significant digits the exact decimal of an Extended, or of a point halfway between two
// neighbouring ones, can have. Such a value is m × 2^e with m below 2^65 (a significand, or twice
// one plus one) and e no lower than that of half the smallest subnormal; when e is negative, its
// decimal has the significant digits of m × 5^-e. m has at most 20 digits, as 2^63 < 10^19; 5^-e
// has at most 7 for each 10 in -e, as 5^10 < 10^7. When e is positive, the value is a whole
// number below 10^largestPoint.
constexpr int smallestHalfwayExponent = smallestNormalExponent - significandBits;
static_assert((std::uint64_t { 1 } << 63) < power(10, 19));
static_assert(power(5, 10) < power(10, 7));
constexpr int mostExactDigits = 20 + 7 * ((-smallestHalfwayExponent + 9) / 10);

// The digits a working number keeps: more than any Extended or halfway point has, so that
// converting an Extended to decimal is exact, and a rounding decision is never made on a digit
// that was dropped.
constexpr int workingDigits = 11700;
// The digits kept of a typed number; past them it only remembers whether they were all zero.
constexpr int typedDigits = workingDigits - 50;
static_assert(mostExactDigits < typedDigits && largestPoint < typedDigits,
    "a typed number keeps every digit that can decide its rounding");

// The largest shift by a power of two in one pass: a running remainder below 10 × 2^60 fits 64
// bits.
constexpr int largestShift = 60;
static_assert((std::numeric_limits<std::uint64_t>::max() >> largestShift) >= 10);

// The margin between the two counts absorbs what each pass of a shift drops (less than one unit
// of the last kept place), so that it can never carry a number across a halfway point. Every pass
// moves the number by at least one bit: bringing it into [1/2, 1) from below 10^largestPoint, or
// from above 10^(smallestPoint - 1), takes fewer than 4 bits for each power of ten (log2(10) < 4),
// placing a subnormal as many again at most, and taking the significand out one more shift.
constexpr std::int64_t mostPasses
    = 4 * largestPoint + 8 * (1 - smallestPoint) + significandBits + largestShift;
static_assert(decimalDigitsOf(mostPasses) < workingDigits - typedDigits,
    "the digits dropped by every pass together stay below the typed number's last digit");

// floor(n × log2(10)), and 1 for n = 0: the shift that brings 0.d × 10^n nearest to [1/2, 1)
// without passing it, for a number of n digits before its point (or n zeros after it).
constexpr std::array<int, 19> shiftForPoint
    = { 1, 3, 6, 9, 13, 16, 19, 23, 26, 29, 33, 36, 39, 43, 46, 49, 53, 56, 59 };
constexpr bool eachShiftIsFloorOfLog2()
{
    for (int n = 1; n < static_cast<int>(shiftForPoint.size()); ++n)
        if (static_cast<int>(std::bit_width(power(10, n))) - 1
            != shiftForPoint[static_cast<std::size_t>(n)])
            return false;
    return true;
}
static_assert(eachShiftIsFloorOfLog2(), "each shift is floor(n × log2(10)), the last bit of 10^n");
static_assert(shiftForPoint.back() <= largestShift);

// Multiplying by 2^largestShift adds at most this many digits (2^60 < 10^19).
constexpr int largestShiftGrowth = 19;
static_assert((std::uint64_t { 1 } << largestShift) < power(10, largestShiftGrowth));

// A non-negative number in decimal, 0.d1 d2 … dn × 10^point, that multiplies and divides itself
// by powers of two exactly, up to `workingDigits` significant digits; past those it only
// remembers that what it dropped was not zero.
class DecimalNumber {
public:
    // `digits` × 10^`exponent`; `digits` has no leading zero, and only its first `kept` count.
    DecimalNumber(std::string_view digits, std::int64_t exponent, int kept) noexcept
    {
        const std::size_t taken = std::min(digits.size(), static_cast<std::size_t>(kept));
        for (std::size_t i = 0; i < taken; ++i)
            digits_[i] = static_cast<std::uint8_t>(digits[i] - '0');
        count_ = static_cast<int>(taken);
        dropped_ = digits.find_first_not_of('0', taken) != std::string_view::npos;
        point_ = static_cast<int>(exponent + static_cast<std::int64_t>(digits.size()));
        trim();
    }

    explicit DecimalNumber(std::uint64_t integer) noexcept
    {
        std::array<char, 20> text {};
        int length = 0;
        for (std::uint64_t rest = integer; rest != 0; rest /= 10)
            text[static_cast<std::size_t>(length++)] = static_cast<char>(rest % 10);
        for (int i = 0; i < length; ++i)
            digits_[static_cast<std::size_t>(i)]
                = static_cast<std::uint8_t>(text[static_cast<std::size_t>(length - 1 - i)]);
        count_ = length;
        point_ = length;
        trim();
    }

    int point() const noexcept { return point_; }
    int digit(int index) const noexcept
    {
        return index < count_ ? digits_[static_cast<std::size_t>(index)] : 0;
    }

    // Multiplies the number by 2^bits (divides, for negative bits).
    void shift(int bits) noexcept
    {
        while (bits > 0) {
            const int step = std::min(bits, largestShift);
            shiftLeft(step);
            bits -= step;
        }
        while (bits < 0) {
            const int step = std::min(-bits, largestShift);
            shiftRight(step);
            bits += step;
        }
    }

    // Whether rounding to nearest, ties to even, at the digit `index` (cutting it and all after)
    // rounds up.
    bool roundsUpAt(int index) const noexcept
    {
        if (index < 0 || index >= count_)
            return false;
        const auto cut = digits_[static_cast<std::size_t>(index)];
        if (cut == 5 && index + 1 == count_) {
            if (dropped_)
                return true;
            return index > 0 && digits_[static_cast<std::size_t>(index - 1)] % 2 == 1;
        }
        return cut >= 5;
    }

    // The integer part; the caller has brought the number below 2^64.
    std::uint64_t integerPart() const noexcept
    {
        std::uint64_t value = 0;
        for (int i = 0; i < point_; ++i)
            value = value * 10 + static_cast<std::uint64_t>(digit(i));
        return value;
    }

private:
    void shiftLeft(int bits) noexcept
    {
        // The digits the shift adds are written from the right into the slack.
        constexpr int growth = largestShiftGrowth;
        int write = count_ + growth;
        std::uint64_t carry = 0;
        for (int read = count_ - 1; read >= 0; --read) {
            carry += static_cast<std::uint64_t>(digits_[static_cast<std::size_t>(read)]) << bits;
            digits_[static_cast<std::size_t>(--write)] = static_cast<std::uint8_t>(carry % 10);
            carry /= 10;
        }
        for (; carry != 0; carry /= 10)
            digits_[static_cast<std::size_t>(--write)] = static_cast<std::uint8_t>(carry % 10);
        const int added = growth - write;
        std::memmove(
            digits_.data(), digits_.data() + write, static_cast<std::size_t>(count_ + added));
        count_ += added;
        point_ += added;
        if (count_ > workingDigits) {
            const auto cut = digits_.begin() + workingDigits;
            dropped_
                |= std::any_of(cut, cut + (count_ - workingDigits), [](auto d) { return d != 0; });
            count_ = workingDigits;
        }
        trim();
    }

    void shiftRight(int bits) noexcept
    {
        int read = 0;
        int write = 0;
        std::uint64_t remainder = 0;
        // Take leading digits until the first digit of the quotient is not zero.
        for (; (remainder >> bits) == 0; ++read) {
            if (read >= count_) {
                if (remainder == 0)
                    return;
                while ((remainder >> bits) == 0) {
                    remainder *= 10;
                    ++read;
                }
                break;
            }
            remainder = remainder * 10 + digits_[static_cast<std::size_t>(read)];
        }
        point_ -= read - 1;
        const std::uint64_t mask = (std::uint64_t { 1 } << bits) - 1;
        for (; read < count_; ++read) {
            digits_[static_cast<std::size_t>(write++)]
                = static_cast<std::uint8_t>(remainder >> bits);
            remainder = (remainder & mask) * 10 + digits_[static_cast<std::size_t>(read)];
        }
        for (; remainder != 0; remainder = (remainder & mask) * 10) {
            const auto digit = static_cast<std::uint8_t>(remainder >> bits);
            if (write < workingDigits)
                digits_[static_cast<std::size_t>(write++)] = digit;
            else if (digit != 0)
                dropped_ = true;
        }
        count_ = write;
        trim();
    }

    void trim() noexcept
    {
        while (count_ > 0 && digits_[static_cast<std::size_t>(count_ - 1)] == 0)
            --count_;
        if (count_ == 0)
            point_ = 0;
    }

    // Left uninitialised: only the first count_ digits are ever read. The slack takes the digits
    // a left shift adds before they are moved into place.
    std::array<std::uint8_t, workingDigits + largestShiftGrowth + 1> digits_;
    int count_ = 0;
    int point_ = 0;
    bool dropped_ = false; // the number is a little more than its digits say
};

} // namespace

Range roundToExtended(std::string_view digits, std::int64_t exponent, Extended& magnitude) noexcept
{
    magnitude = 0;
    if (digits.empty())
        return Range::Within;
    const std::int64_t point = exponent + static_cast<std::int64_t>(digits.size());
    if (point > largestPoint)
        return Range::Beyond;
    if (point < smallestPoint)
        return Range::Within;

    DecimalNumber number(digits, exponent, typedDigits);
    // Bring the number into [1/2, 1), counting the powers of two taken out: it is then
    // number × 2^(binary + 1).
    int binary = 0;
    while (number.point() > 0) {
        const int bits = number.point() < static_cast<int>(shiftForPoint.size())
            ? shiftForPoint[static_cast<std::size_t>(number.point())]
            : largestShift;
        number.shift(-bits);
        binary += bits;
    }
    while (number.point() < 0 || (number.point() == 0 && number.digit(0) < 5)) {
        const int bits = -number.point() < static_cast<int>(shiftForPoint.size())
            ? shiftForPoint[static_cast<std::size_t>(-number.point())]
            : largestShift;
        number.shift(bits);
        binary -= bits;
    }
    --binary; // now 1.f × 2^binary
    if (binary < smallestNormalExponent) {
        // A subnormal: fewer significand bits, at the smallest exponent.
        number.shift(binary - smallestNormalExponent);
        binary = smallestNormalExponent;
    }
    if (binary > largestExponent)
        return Range::Beyond;
    number.shift(significandBits);
    std::uint64_t significand = number.integerPart();
    if (number.roundsUpAt(number.point())) {
        if (significand == std::numeric_limits<std::uint64_t>::max()) {
            // Rounding carried into a new bit: the next power of two.
            significand = std::uint64_t { 1 } << (significandBits - 1);
            if (++binary > largestExponent)
                return Range::Beyond;
        } else {
            ++significand;
        }
    }
    magnitude = withExponent(significand, binary - (significandBits - 1));
    return Range::Within;
}

int leadingDigits(Extended magnitude, std::span<char> digits) noexcept
{
    int lastBit = 0;
    const std::uint64_t significand = significandOf(magnitude, lastBit);
    DecimalNumber number(significand);
    number.shift(lastBit);

    const int count = static_cast<int>(digits.size());
    int point = number.point();
    for (int i = 0; i < count; ++i)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + number.digit(i));
    if (number.roundsUpAt(count)) {
        int i = count - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits[0] = '1';
            ++point;
        }
    }
    return point;
}

} // namespace calc

#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace calc {

// A number in the x87 extended format computed by MPFR: every operation is rounded once to a
// 64-bit significand, to nearest with ties to even, within the x87 exponent range, subnormals
// included, so that it gives the same bits as the x87 processor. A plain value (the significand,
// the exponent and the sign), copied freely and safe to use on any thread; nothing it does
// allocates or throws.
class MpfrExtended {
public:
    // Zero.
    constexpr MpfrExtended() noexcept = default;

    // Any integer of up to 64 bits, exactly.
    template <std::integral Integer>
    constexpr MpfrExtended(Integer integer) noexcept // NOLINT: converts as a built-in type does
        : MpfrExtended(isBelowZero(integer), magnitudeOf(integer))
    {
    }

    // Every double, exactly. (A template, so that a long double or float is not quietly taken
    // for a double.)
    template <std::same_as<double> Double>
    MpfrExtended(Double value) noexcept // NOLINT: converts as a built-in type does
        : MpfrExtended(fromDouble(value))
    {
    }

    // `value` rounded to the format: exact where long double is the x87 format or wider.
    explicit MpfrExtended(long double value) noexcept;

    // The nearest double (ties to even), an infinity beyond the double range.
    explicit operator double() const noexcept;
    // The value as long double, rounded where long double is narrower.
    explicit operator long double() const noexcept;
    // The whole part, for a value within the range of long long.
    explicit operator long long() const noexcept;

    // `significand` × 2^`exponent`, rounded to nearest, ties to even.
    static MpfrExtended withExponent(std::uint64_t significand, int exponent) noexcept;

    // The four operations, each correctly rounded; an overflow gives an infinity, 0 / 0 a NaN.
    friend MpfrExtended operator+(MpfrExtended a, MpfrExtended b) noexcept;
    friend MpfrExtended operator-(MpfrExtended a, MpfrExtended b) noexcept;
    friend MpfrExtended operator*(MpfrExtended a, MpfrExtended b) noexcept;
    friend MpfrExtended operator/(MpfrExtended a, MpfrExtended b) noexcept;
    friend MpfrExtended operator-(MpfrExtended a) noexcept
    {
        a.negative_ = !a.negative_;
        return a;
    }

    // Compared as numbers: zeros of either sign are equal, a NaN is unordered.
    friend bool operator==(MpfrExtended a, MpfrExtended b) noexcept;
    friend std::partial_ordering operator<=>(MpfrExtended a, MpfrExtended b) noexcept;

    // The magnitude of `value`.
    friend MpfrExtended absolute(MpfrExtended value) noexcept
    {
        value.negative_ = false;
        return value;
    }
    // Whether the sign of `value` is negative, for zero too.
    friend bool isNegative(MpfrExtended value) noexcept { return value.negative_; }
    // Whether a finite `value` is a whole number.
    friend bool isWhole(MpfrExtended value) noexcept;
    // Whether `value` is an infinity.
    friend bool isInfinite(MpfrExtended value) noexcept { return value.kind_ == Kind::Infinite; }
    // The 64 bits of a finite, positive `value`'s significand, its leading one at the top, and
    // the power of two of its last bit: `value` is the result × 2^`exponent`.
    friend std::uint64_t significandOf(MpfrExtended value, int& exponent) noexcept
    {
        exponent = value.exponent_ - 64;
        return value.significand_;
    }

private:
    // As MPFR numbers its kinds.
    enum class Kind : signed char { NotANumber = 0, Infinite = 1, Zero = 2, Regular = 3 };

    constexpr MpfrExtended(
        Kind kind, bool negative, std::int32_t exponent, std::uint64_t significand) noexcept
        : significand_(significand)
        , exponent_(exponent)
        , kind_(kind)
        , negative_(negative)
    {
    }

    constexpr MpfrExtended(bool negative, std::uint64_t magnitude) noexcept
        : significand_(magnitude << (std::countl_zero(magnitude) & 63))
        , exponent_(64 - std::countl_zero(magnitude))
        , kind_(magnitude == 0 ? Kind::Zero : Kind::Regular)
        , negative_(negative)
    {
    }

    static MpfrExtended fromDouble(double value) noexcept;

    template <std::integral Integer> static constexpr bool isBelowZero(Integer integer) noexcept
    {
        if constexpr (std::is_signed_v<Integer>)
            return integer < 0;
        else
            return false;
    }

    template <std::integral Integer>
    static constexpr std::uint64_t magnitudeOf(Integer integer) noexcept
    {
        const auto bits = static_cast<std::uint64_t>(integer);
        return isBelowZero(integer) ? ~bits + 1 : bits;
    }

    friend class MpfrWorking;

    // As MPFR keeps a number: 0.significand × 2^exponent, the significand's top bit set.
    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

// The functions above, for calls that name them with calc::, as for long double.
MpfrExtended absolute(MpfrExtended value) noexcept;
bool isNegative(MpfrExtended value) noexcept;
bool isWhole(MpfrExtended value) noexcept;
bool isInfinite(MpfrExtended value) noexcept;
std::uint64_t significandOf(MpfrExtended value, int& exponent) noexcept;

} // namespace calc

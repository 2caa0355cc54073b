#include "calc/mpfr_extended.h"

#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#include <mpfr.h>

namespace calc {
namespace {

constexpr mpfr_prec_t precision = 64;
static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32);
constexpr int limbCount = 64 / GMP_NUMB_BITS;

// The x87 range in MPFR's terms, 0.1f × 2^e: the largest value lies below 2^16384 and the
// smallest subnormal, 2^-16445, is 0.1 × 2^-16444.
constexpr mpfr_exp_t smallestExponent = -16444;
constexpr mpfr_exp_t largestExponent = 16384;

// While alive, MPFR rounds into the x87 exponent range; the range is the thread's, and what the
// thread had comes back when the scope ends.
class X87ExponentRange {
public:
    X87ExponentRange() noexcept
        : callerSmallest_(mpfr_get_emin())
        , callerLargest_(mpfr_get_emax())
    {
        mpfr_set_emin(smallestExponent);
        mpfr_set_emax(largestExponent);
    }
    ~X87ExponentRange()
    {
        mpfr_set_emin(callerSmallest_);
        mpfr_set_emax(callerLargest_);
    }
    X87ExponentRange(const X87ExponentRange&) = delete;
    X87ExponentRange& operator=(const X87ExponentRange&) = delete;

private:
    mpfr_exp_t callerSmallest_;
    mpfr_exp_t callerLargest_;
};

} // namespace

// An MPFR number of 64 bits on the stack, made from an MpfrExtended and made back into one, with
// no allocation.
class MpfrWorking {
public:
    // Zero, as the destination of an operation.
    MpfrWorking() noexcept { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_); }

    explicit MpfrWorking(const MpfrExtended& number) noexcept
    {
        for (int i = 0; i < limbCount; ++i)
            limbs_[i] = static_cast<mp_limb_t>(number.significand_ >> (i * GMP_NUMB_BITS));
        const int kind = static_cast<int>(number.kind_);
        mpfr_custom_init_set(
            value_, number.negative_ ? -kind : kind, number.exponent_, precision, limbs_);
    }

    MpfrWorking(const MpfrWorking&) = delete; // its number points into its own limbs
    MpfrWorking& operator=(const MpfrWorking&) = delete;

    mpfr_ptr get() noexcept { return value_; }

    // The number an MPFR function left here with `ternary`, its direction of rounding, rounded
    // again where it lies among the subnormals, as the x87 format has fewer bits there.
    MpfrExtended subnormalized(int ternary) noexcept
    {
        mpfr_subnormalize(value_, ternary, MPFR_RNDN);
        return number();
    }

    MpfrExtended number() const noexcept
    {
        const int kind = mpfr_custom_get_kind(value_);
        const int magnitude = kind < 0 ? -kind : kind;
        if (magnitude != MPFR_REGULAR_KIND)
            return MpfrExtended(static_cast<MpfrExtended::Kind>(magnitude), kind < 0, 0, 0);
        std::uint64_t significand = 0;
        for (int i = 0; i < limbCount; ++i)
            significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
        return MpfrExtended(MpfrExtended::Kind::Regular, kind < 0,
            static_cast<std::int32_t>(mpfr_custom_get_exp(value_)), significand);
    }

private:
    mp_limb_t limbs_[limbCount];
    mpfr_t value_;
};

namespace {

template <auto operation> MpfrExtended rounded(MpfrExtended a, MpfrExtended b) noexcept
{
    const X87ExponentRange range;
    MpfrWorking first(a);
    MpfrWorking second(b);
    MpfrWorking result;
    return result.subnormalized(operation(result.get(), first.get(), second.get(), MPFR_RNDN));
}

} // namespace

MpfrExtended MpfrExtended::fromDouble(double value) noexcept
{
    MpfrWorking number;
    mpfr_set_d(number.get(), value, MPFR_RNDN); // every double fits: exact
    return number.number();
}

MpfrExtended::MpfrExtended(long double value) noexcept
{
    const X87ExponentRange range;
    MpfrWorking number;
    *this = number.subnormalized(mpfr_set_ld(number.get(), value, MPFR_RNDN));
}

MpfrExtended::operator double() const noexcept
{
    MpfrWorking number(*this);
    return mpfr_get_d(number.get(), MPFR_RNDN);
}

MpfrExtended::operator long double() const noexcept
{
    MpfrWorking number(*this);
    return mpfr_get_ld(number.get(), MPFR_RNDN);
}

MpfrExtended::operator long long() const noexcept
{
    MpfrWorking number(*this);
    return static_cast<long long>(mpfr_get_sj(number.get(), MPFR_RNDZ));
}

MpfrExtended MpfrExtended::withExponent(std::uint64_t significand, int exponent) noexcept
{
    const X87ExponentRange range;
    MpfrWorking number;
    mpfr_set_uj(number.get(), significand, MPFR_RNDN); // 64 bits: exact
    return number.subnormalized(mpfr_mul_2si(number.get(), number.get(), exponent, MPFR_RNDN));
}

MpfrExtended operator+(MpfrExtended a, MpfrExtended b) noexcept
{
    return rounded<mpfr_add>(a, b);
}

MpfrExtended operator-(MpfrExtended a, MpfrExtended b) noexcept
{
    return rounded<mpfr_sub>(a, b);
}

MpfrExtended operator*(MpfrExtended a, MpfrExtended b) noexcept
{
    return rounded<mpfr_mul>(a, b);
}

MpfrExtended operator/(MpfrExtended a, MpfrExtended b) noexcept
{
    return rounded<mpfr_div>(a, b);
}

bool operator==(MpfrExtended a, MpfrExtended b) noexcept
{
    MpfrWorking first(a);
    MpfrWorking second(b);
    return mpfr_equal_p(first.get(), second.get()) != 0;
}

std::partial_ordering operator<=>(MpfrExtended a, MpfrExtended b) noexcept
{
    MpfrWorking first(a);
    MpfrWorking second(b);
    if (mpfr_unordered_p(first.get(), second.get()))
        return std::partial_ordering::unordered;
    return mpfr_cmp(first.get(), second.get()) <=> 0;
}

bool isWhole(MpfrExtended value) noexcept
{
    MpfrWorking number(value);
    return mpfr_integer_p(number.get()) != 0;
}

} // namespace calc

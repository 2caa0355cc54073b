#pragma once

#include "calc/extended.h"

#include <string>

#if CALC_LONG_DOUBLE_HOLDS_X87
#include <cstdio>
#include <cstdlib>
#else
#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#include <mpfr.h>
#include <vector>
#endif

// The C library's conversions of long double, correctly rounded with the GNU C library and with
// MinGW-w64's own runtime, are the tests' oracles: they share no code with the calculator's. Where
// long double cannot hold every Extended (double on 32-bit ARM, IBM's double-double on POWER,
// both with double's range), MPFR's conversions stand in for them, correctly rounded too at
// Extended's 64 bits and range; MPFR computes Extended there, but converts no text for it.

#if CALC_LONG_DOUBLE_HOLDS_X87

// `value` written by printf's `format`, which takes one long double ("%.17Le", "%La").
inline std::string libraryText(const char* format, calc::Extended value)
{
    const auto wide = static_cast<long double>(value);
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, wide)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, wide);
    return text;
}

// `text` read by strtold, rounded to Extended (exact: long double holds it).
inline calc::Extended libraryValue(const std::string& text)
{
    return calc::Extended(std::strtold(text.c_str(), nullptr));
}

#else

namespace library_conversions {

// MPFR's number of Extended's precision, rounding into Extended's range as the x87 does.
class X87Number {
public:
    X87Number()
        : smallest_(mpfr_get_emin())
        , largest_(mpfr_get_emax())
    {
        mpfr_init2(value_, calc::X87Format::significandBits);
        mpfr_set_emin(calc::X87Format::smallestSubnormalExponent + 1);
        mpfr_set_emax(calc::X87Format::largestExponent + 1);
    }
    ~X87Number()
    {
        mpfr_clear(value_);
        mpfr_set_emin(smallest_);
        mpfr_set_emax(largest_);
    }
    X87Number(const X87Number&) = delete;
    X87Number& operator=(const X87Number&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_exp_t smallest_;
    mpfr_exp_t largest_;
    mpfr_t value_;
};

} // namespace library_conversions

// `value` written by printf's `format`, which takes one long double ("%.17Le", "%La"), as MPFR's
// printf writes the same conversion ("%.17Re", "%Ra").
inline std::string libraryText(const char* format, calc::Extended value)
{
    library_conversions::X87Number number;
    if (calc::isInfinite(value)) {
        mpfr_set_inf(number.get(), calc::isNegative(value) ? -1 : 1);
    } else if (value == 0) {
        mpfr_set_zero(number.get(), calc::isNegative(value) ? -1 : 1);
    } else {
        int exponent = 0;
        const std::uint64_t significand = calc::significandOf(calc::absolute(value), exponent);
        mpfr_set_uj_2exp(number.get(), significand, exponent, MPFR_RNDN); // 64 bits: exact
        if (calc::isNegative(value))
            mpfr_neg(number.get(), number.get(), MPFR_RNDN);
    }
    std::string mpfrFormat(format);
    mpfrFormat[mpfrFormat.find('L')] = 'R';
    std::vector<char> text(
        static_cast<std::size_t>(mpfr_snprintf(nullptr, 0, mpfrFormat.c_str(), number.get()) + 1));
    mpfr_snprintf(text.data(), text.size(), mpfrFormat.c_str(), number.get());
    return text.data();
}

// `text` read as strtold reads it, rounded to Extended's precision and range, subnormals included.
inline calc::Extended libraryValue(const std::string& text)
{
    library_conversions::X87Number number;
    mpfr_subnormalize(
        number.get(), mpfr_strtofr(number.get(), text.c_str(), nullptr, 10, MPFR_RNDN), MPFR_RNDN);
    const calc::Extended sign = mpfr_signbit(number.get()) ? -1 : 1;
    if (mpfr_inf_p(number.get()))
        return sign * calc::withExponent(1, calc::X87Format::largestExponent + 1);
    if (mpfr_zero_p(number.get()))
        return sign * calc::Extended(0);
    const mpfr_exp_t exponent = mpfr_get_exp(number.get()) - calc::X87Format::significandBits;
    mpfr_abs(number.get(), number.get(), MPFR_RNDN);
    mpfr_mul_2si(number.get(), number.get(), -exponent, MPFR_RNDN); // a whole number, exact
    return sign
        * calc::withExponent(mpfr_get_uj(number.get(), MPFR_RNDN), static_cast<int>(exponent));
}

#endif

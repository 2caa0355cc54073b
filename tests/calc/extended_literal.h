#pragma once

#include "calc/extended.h"

#include <cstdint>
#include <stdexcept>

// An Extended written as a hexadecimal literal with the suffix _x87, 0x8.3126e978d4fdf3bp-13_x87:
// exactly that value on every target, where a long double literal would be rounded to a long
// double narrower than Extended (double on 32-bit ARM) or beyond its range (IBM's double-double
// on POWER). The literal's own text is read: up to 64 significant bits and a binary exponent.
inline calc::Extended operator""_x87(const char* text)
{
    const auto digitValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    if (text[0] != '0' || (text[1] | 0x20) != 'x')
        throw std::invalid_argument("an _x87 literal is hexadecimal");
    std::uint64_t significand = 0;
    int exponent = 0;
    bool fraction = false;
    const char* c = text + 2;
    for (; (*c | 0x20) != 'p'; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        if (significand >> 60 != 0)
            throw std::invalid_argument("an _x87 literal has 64 significant bits at most");
        significand = significand << 4 | static_cast<std::uint64_t>(digitValue(*c));
        exponent -= fraction ? 4 : 0;
    }
    const bool negativeExponent = *++c == '-';
    int power = 0;
    for (c += *c == '-' || *c == '+' ? 1 : 0; *c != '\0'; ++c)
        power = power * 10 + (*c - '0');
    // Scaled one factor of two at a time, each step exact for a value the format holds, rather
    // than by withExponent, which the tables test.
    calc::Extended value = significand;
    const calc::Extended two = 2;
    for (exponent += negativeExponent ? -power : power; exponent > 0; --exponent)
        value = value * two;
    for (; exponent < 0; ++exponent)
        value = value / two;
    return value;
}

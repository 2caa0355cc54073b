#pragma once

#include "calc/number_text.h"
#include "library_conversions.h"

#include <cstdlib>
#include <string>
#include <string_view>

// The display worked out another way, sharing no step with the calculator's: the C library's
// (library_conversions.h)
// correctly rounded 18 digits; cut to 15 by adding 500 to the 18-digit whole number and dropping
// its last three digits (which carries into the 15th exactly when the 16th digit is 5 or more);
// then laid out by the C library's "%.15g", which writes fixed notation from 1E-4 up to below
// 1E15 and scientific outside, and drops trailing zeros; last, written as the calculator writes a
// number: "E" with no "+" and no leading zeros, and `separator`. Uses the C library, so its locale
// must be "C". For tests and the fuzzer.
inline std::string libraryDisplay(calc::Extended value, std::string_view separator)
{
    if (value == 0)
        return "0";
    // d.ddddddddddddddddde±x
    const std::string digits = libraryText("%.17Le", calc::absolute(value));
    const std::string eighteenDigits = digits[0] + digits.substr(2, 17);
    const int exponent = std::atoi(digits.c_str() + 20);
    const unsigned long long fifteenDigits = (std::stoull(eighteenDigits) + 500) / 1000;
    // Extended holds those 15 digits and more, so "%.15g" rounds nothing.
    const std::string rounded = std::to_string(fifteenDigits) + "e" + std::to_string(exponent - 14);
    const std::string written = libraryText("%.15Lg", libraryValue(rounded));
    const std::size_t exponentMark = written.find('e');
    std::string shown = calc::isNegative(value) ? "-" : "";
    shown += written.substr(0, exponentMark);
    if (const auto point = shown.find('.'); point != std::string::npos)
        shown.replace(point, 1, separator);
    if (exponentMark != std::string::npos)
        shown += 'E' + std::to_string(std::atoi(written.c_str() + exponentMark + 1));
    return shown;
}

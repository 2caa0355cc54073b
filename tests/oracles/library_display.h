#pragma once

#include "calc/number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The display worked out another way, from the C library's correctly rounded 18 digits: cut to 15
// by the 16th digit alone, then laid out fixed or scientific by the decimal exponent.
// Uses the C library, so its locale must be "C". For tests and the fuzzer.
inline std::string libraryDisplay(calc::Extended value, std::string_view separator)
{
    if (value == 0)
        return "0";
    char text[64];
    // d.ddddddddddddddddde±x, from a long double that holds the value exactly where it is the x87
    // format or wider
    std::snprintf(text, sizeof text, "%.17Le", static_cast<long double>(calc::absolute(value)));
    std::string digits = text[0] + std::string(text + 2, 14);
    int exponent = std::atoi(text + 20) + 1;
    if (text[16] >= '5') { // the 16th digit
        while (!digits.empty() && digits.back() == '9')
            digits.pop_back();
        if (digits.empty()) {
            digits.push_back('1');
            ++exponent;
        } else {
            ++digits.back();
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string shown = calc::isNegative(value) ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent > 15 || exponent < -3) {
        shown += digits.substr(0, 1);
        if (count > 1)
            shown += std::string(separator) + digits.substr(1);
        shown += 'E';
        shown += std::to_string(exponent - 1);
    } else if (exponent >= 1) {
        digits.resize(std::max(digits.size(), static_cast<std::size_t>(exponent)), '0');
        shown += digits.substr(0, static_cast<std::size_t>(exponent));
        if (count > exponent)
            shown += std::string(separator) + digits.substr(static_cast<std::size_t>(exponent));
    } else {
        shown += '0';
        shown += separator;
        shown.append(static_cast<std::size_t>(-exponent), '0');
        shown += digits;
    }
    return shown;
}

#pragma once

#include "calc/decimal_separator.h"
#include "calc/extended.h"

#include <string>
#include <string_view>

namespace calc {

// Reads the whole text of an operand field: optional leading spaces, an optional sign, digits
// with at most one `separator`, an optional exponent ("E" or "e", optional sign, digits),
// optional trailing spaces. Gives the correctly rounded extended value, subnormals included.
// Throws EConvertError, quoting `text`, for any other text and for a value beyond the extended
// range. Takes time linear in the length of `text`.
Extended parseNumber(std::string_view text, DecimalSeparator separator);

// Writes `value` with 15 significant digits: fixed notation for magnitudes from 1E-4 up to below
// 1E15, scientific ("1,5E20", "-2,5E-7") otherwise, with `separator` between the integer and the
// fraction. Zero of either sign is "0". `value` must be finite. Never throws but std::bad_alloc.
std::string displayNumber(Extended value, DecimalSeparator separator);

} // namespace calc

#pragma once

#include "calc/decimal_separator.h"

namespace app {

// The first character of the user's regional decimal separator, as the toolkit's locale data has
// it for the locale named by LC_ALL, then LC_NUMERIC, then LANG (on Windows, the user's regional
// settings), even where the C library has no data for that locale; "." when there is none, or when
// the locale's separator could not stand in a number.
calc::DecimalSeparator regionalDecimalSeparator();

} // namespace app

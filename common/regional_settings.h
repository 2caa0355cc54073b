#pragma once

#include "calc/decimal_separator.h"

namespace common {

// The first character of the user's regional decimal separator as the settings stand at this
// moment, so that a re-read after the system reports a change sees the change. On Linux and the
// other Unix desktops it is the separator of the locale named by LC_ALL, then LC_NUMERIC, then
// LANG: from the toolkit's locale data where the program has a toolkit (so even where the C
// library has no data for that locale), else from the C library's; on Windows that of the user's
// current regional settings; elsewhere that of the toolkit's system locale. "." when there is
// none, or when it could not stand in a number.
// Defined by the toolkit layer, or without one by regional_settings_c_locale.cpp.
calc::DecimalSeparator regionalDecimalSeparator();

// The name of the locale in force for numbers on Unix: that of LC_ALL, then LC_NUMERIC, then
// LANG, the first that is set and not empty, the order in which the C library and the toolkit
// read them; "C" when none is.
const char* numericLocaleName() noexcept;

} // namespace common

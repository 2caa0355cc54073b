#pragma once

#include "calc/decimal_separator.h"

namespace app {

// The first character of the user's regional decimal separator as the settings stand at this
// moment, so that a re-read after the system reports a change sees the change. On Linux and the
// other Unix desktops it is the separator of the locale named by LC_ALL, then LC_NUMERIC, then
// LANG: from the toolkit's locale data where the program has a toolkit (so even where the C
// library has no data for that locale), else from the C library's; on Windows that of the user's
// current regional settings; elsewhere that of the toolkit's system locale. "." when there is
// none, or when it could not stand in a number.
calc::DecimalSeparator regionalDecimalSeparator();

} // namespace app

#pragma once

#include "calc/decimal_separator.h"

namespace app {

// The user's regional decimal separator as the settings stand at this moment, for a re-read after
// the system reports a change. On Linux and the other Unix desktops it is the separator of the
// locale named by LC_ALL, then LC_NUMERIC, then LANG, looked up afresh on every call (the
// toolkit's system locale keeps what it found at start-up); on Windows that of the user's current
// regional settings; elsewhere that of the toolkit's system locale. "." when the separator could
// not stand in a number.
calc::DecimalSeparator regionalDecimalSeparatorNow();

} // namespace app

#include "app/regional_settings.h"

#include "wide_text.h"

#include <stdexcept>
#include <windows.h>

namespace app {

calc::DecimalSeparator regionalDecimalSeparator()
{
    wchar_t point[8] {};
    const int length
        = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, std::size(point));
    if (length <= 1)
        return {};
    // The first character, a surrogate pair whole.
    const std::size_t first = IS_HIGH_SURROGATE(point[0]) && length > 2 ? 2 : 1;
    try {
        return calc::DecimalSeparator(win32::utf8Text({ point, first }));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

} // namespace app

#include "app/regional_settings.h"

#include <iterator>
#include <stdexcept>
#include <string_view>
#include <windows.h>

namespace app {

calc::DecimalSeparator regionalDecimalSeparator()
{
    // The entry holds at most three characters and its terminating null.
    wchar_t point[8] {};
    const int length = GetLocaleInfoEx(
        LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, static_cast<int>(std::size(point)));
    if (length <= 1)
        return {};
    // The first character is two UTF-16 units when it lies beyond the Basic Multilingual Plane.
    const int units = IS_SURROGATE_PAIR(point[0], point[1]) ? 2 : 1;
    char utf8[4];
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, point, units, utf8,
        static_cast<int>(std::size(utf8)), nullptr, nullptr);
    if (bytes <= 0)
        return {};
    try {
        return calc::DecimalSeparator(std::string_view(utf8, static_cast<std::size_t>(bytes)));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

} // namespace app

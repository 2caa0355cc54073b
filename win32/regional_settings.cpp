#include "common/regional_settings.h"

#include "winapi.h"

#include <iterator>
#include <string_view>

calc::DecimalSeparator common::regionalDecimalSeparator()
{
    // The entry holds at most three characters and its terminating null.
    wchar_t point[8] {};
    const int length = GetLocaleInfoEx(
        LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, static_cast<int>(std::size(point)));
    if (length <= 1)
        return {};
    // A lone surrogate fails the conversion, and the setting gives no separator.
    char utf8[32];
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, point, length - 1, utf8,
        static_cast<int>(std::size(utf8)), nullptr, nullptr);
    if (bytes <= 0)
        return {};
    return calc::separatorOfRegionalSetting(
        std::string_view(utf8, static_cast<std::size_t>(bytes)));
}

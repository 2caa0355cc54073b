// The regional settings where there is no toolkit to read them: the C library's locale data.
#include "app/regional_settings.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace app {

namespace {

struct LocaleRelease {
    void operator()(locale_t locale) const noexcept { freelocale(locale); }
};
using OwnedLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleRelease>;

// The locale name in force for numbers, by the C library's own order of the variables; an empty
// variable counts as unset.
const char* numericLocaleName() noexcept
{
    for (const char* variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        const char* name = std::getenv(variable);
        if (name && *name)
            return name;
    }
    return "C";
}

} // namespace

calc::DecimalSeparator regionalDecimalSeparator()
{
    // A locale object of its own, so that the process's global locale is neither read nor changed.
    const OwnedLocale locale(newlocale(LC_NUMERIC_MASK, numericLocaleName(), locale_t {}));
    if (!locale)
        return {};
    const std::string_view point = nl_langinfo_l(RADIXCHAR, locale.get());
    if (point.empty())
        return {};
    // The first character and the continuation bytes of its UTF-8 sequence.
    std::size_t length = 1;
    while (length < point.size() && (static_cast<unsigned char>(point[length]) & 0xC0) == 0x80)
        ++length;
    try {
        return calc::DecimalSeparator(point.substr(0, length));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

} // namespace app

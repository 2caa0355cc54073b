// The regional settings where there is no toolkit to read them: the C library's locale data.
#include "app/regional_settings.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <memory>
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
    return calc::separatorOfRegionalSetting(nl_langinfo_l(RADIXCHAR, locale.get()));
}

} // namespace app

// The regional settings where there is no toolkit to read them: the C library's locale data.
#include "common/regional_settings.h"

#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <type_traits>

namespace common {

namespace {

struct LocaleRelease {
    void operator()(locale_t locale) const noexcept { freelocale(locale); }
};
using OwnedLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleRelease>;

} // namespace

calc::DecimalSeparator regionalDecimalSeparator()
{
    // A locale object of its own, so that the process's global locale is neither read nor changed.
    const OwnedLocale locale(newlocale(LC_NUMERIC_MASK, numericLocaleName(), locale_t {}));
    if (!locale)
        return {};
    return calc::separatorOfRegionalSetting(nl_langinfo_l(RADIXCHAR, locale.get()));
}

} // namespace common

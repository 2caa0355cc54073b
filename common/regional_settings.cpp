/*
 * Finds the locale name in the environment; the result may point into it, so changing the variable
 * can invalidate it.
 */
#include "common/regional_settings.h"

#include <cstdlib>

namespace common {

const char* numericLocaleName() noexcept
{
    for (const char* variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        const char* name = std::getenv(variable);
        if (name && *name)
            return name;
    }
    return "C";
}

} // namespace common

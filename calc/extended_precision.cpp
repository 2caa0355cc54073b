#include "calc/extended_precision.h"

namespace calc {

ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept
{
    std::fegetenv(&saved_);
    // The default environment masks every exception and rounds to nearest.
    std::fesetenv(FE_DFL_ENV);
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    // Not every C library's default sets the x87 precision to the full 64-bit significand.
    const unsigned short fullPrecisionAllMasked = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(fullPrecisionAllMasked));
#endif
}

ExtendedPrecisionScope::~ExtendedPrecisionScope()
{
    std::fesetenv(&saved_);
}

} // namespace calc

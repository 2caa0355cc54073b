#include "calc/extended_precision.h"

#include "calc/processor.h"

#include <cfenv>

namespace calc {

#if defined(CALC_EXTENDED_MPFR)
// MPFR rounds every operation itself, whatever the processor's mode.

ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept = default;

ExtendedPrecisionScope::~ExtendedPrecisionScope() = default;

#elif CALC_X87_CONTROL
namespace {

// x87: all six exceptions masked, 64-bit significand, round to nearest.
constexpr unsigned short x87Extended = 0x037F;
constexpr unsigned x87ExceptionMasks = 0x003F;

// SSE: exceptions masked (bits 7-12), round to nearest (bits 13-14 clear), no flushing of
// subnormals to zero (bits 6 and 15 clear); the flags (bits 0-5) are left as they are.
constexpr unsigned sseModeBits = 0xFFC0;
constexpr unsigned sseNearestAllMasked = 0x1F80;
constexpr unsigned sseFlagBits = 0x003F;

unsigned x87Control() noexcept
{
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setX87Control(unsigned value) noexcept
{
    const auto word = static_cast<unsigned short>(value);
    __asm__ volatile("fldcw %0" : : "m"(word));
}

#if CALC_SSE_CONTROL
unsigned sseControl() noexcept
{
    unsigned word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

void setSseControl(unsigned value) noexcept
{
    __asm__ volatile("ldmxcsr %0" : : "m"(value));
}
#endif

} // namespace

ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept
    : callerX87_(x87Control())
{
    if (callerX87_ != x87Extended)
        setX87Control(x87Extended);
#if CALC_SSE_CONTROL
    callerSse_ = sseControl();
    if ((callerSse_ & sseModeBits) != sseNearestAllMasked)
        setSseControl((callerSse_ & sseFlagBits) | sseNearestAllMasked);
#endif
}

ExtendedPrecisionScope::~ExtendedPrecisionScope()
{
    if (callerX87_ != x87Extended) {
        // A flag raised here under a mode that the caller unmasks would fault at the caller's
        // next floating-point instruction.
        if ((callerX87_ & x87ExceptionMasks) != x87ExceptionMasks)
            __asm__ volatile("fnclex");
        setX87Control(callerX87_);
    }
#if CALC_SSE_CONTROL
    if ((callerSse_ & sseModeBits) != sseNearestAllMasked)
        setSseControl((sseControl() & sseFlagBits) | (callerSse_ & sseModeBits));
#endif
}

#else

ExtendedPrecisionScope::ExtendedPrecisionScope() noexcept
    : callerRounding_(std::fegetround())
{
    if (callerRounding_ != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
}

ExtendedPrecisionScope::~ExtendedPrecisionScope()
{
    if (callerRounding_ != FE_TONEAREST)
        std::fesetround(callerRounding_);
}

#endif

} // namespace calc

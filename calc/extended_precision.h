#pragma once

namespace calc {

// While alive, the floating-point unit computes long double at its full 64-bit significand and
// rounds to nearest, with every floating-point exception masked, whatever mode the caller left;
// the caller's mode comes back when the scope ends. The calculation detects its failures by
// explicit tests, never by traps. Cheap when the caller left the usual mode, as it nearly always
// has: then nothing is changed. Where MPFR computes Extended, which rounds by itself, it does
// nothing at all.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() noexcept;
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    [[maybe_unused]] unsigned callerX87_ = 0; // x87 control word
    [[maybe_unused]] unsigned callerSse_ = 0; // SSE control and status register
    [[maybe_unused]] int callerRounding_ = 0; // elsewhere: the rounding mode
};

} // namespace calc

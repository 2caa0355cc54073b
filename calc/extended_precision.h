#pragma once

#include <cfenv>

namespace calc {

// While alive, the floating-point unit computes long double at its full 64-bit significand and
// rounds to nearest, with every floating-point exception masked, whatever mode the caller left;
// the caller's whole floating-point environment, flags included, comes back when the scope ends.
// The calculation detects its failures by explicit tests, never by traps.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() noexcept;
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    std::fenv_t saved_ {};
};

} // namespace calc

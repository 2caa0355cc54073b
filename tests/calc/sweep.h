#pragma once

#include <algorithm>

// How many random cases a sweep of COUNT draws: all of them, or one in CALC_SWEEP_SHARE where the
// build says so. Under emulation of a processor whose Extended is computed in software, one case
// costs up to a thousand times what it costs here, so those builds draw a share; the tables run
// whole on every build, and the whole sweeps run on the native and MPFR builds.
constexpr int sweep(int count)
{
    return std::max(1, count / CALC_SWEEP_SHARE);
}

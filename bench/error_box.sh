#!/usr/bin/env bash
# Error box benchmark: the time from a click on "+" to the error box drawn, for a short first
# field and for one of a million characters (both rejected, quoted whole in the box), in the real
# window on a virtual display. Prints the median and slowest of the runs for each, and fails when
# the million-character box takes half a second or more.
#
# Usage: bench/error_box.sh [build folder, default build] [runs of each, default 7]
# The build folder needs CALC_BENCHMARKS=ON. Needs the Debian packages xvfb and xauth.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-7}
program="$build/bench/error_box_bench"
[ -x "$program" ] || {
    echo "missing $program: configure with -DCALC_BENCHMARKS=ON and build" >&2
    exit 2
}

xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$runs" 5 1000000 2>/dev/null |
    awk '{ print } $1 == 1000000 { long = $2 } END {
        within = long < 500
        print within ? "a million characters: under half a second" \
                     : "a million characters: HALF A SECOND OR MORE"
        exit within ? 0 : 1
    }'

#!/usr/bin/env bash
# Error box benchmark of calc.exe's window under Wine: the time from a click on "+" to the error
# box standing drawn on the screen, for a short first field and for one of a million characters
# (both rejected, quoted whole in the box), filled through the field itself (set, or pasted as
# Ctrl+V does) in the real window on a virtual display. Prints the medians and the slowest of the
# runs for each, and fails when a median for the million characters is half a second or more.
#
# Usage: bench/error_box-windows.sh [build folder, default build-windows-x64] [runs of each, default 7]
# The build folder is a Windows build with CALC_BENCHMARKS=ON. Needs the Debian packages wine64,
# xvfb and xauth.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows-x64}")
runs=${2:-7}
program="$build/bench/error_box_bench.exe"
[ -f "$program" ] || {
    echo "missing $program: configure with -DCALC_BENCHMARKS=ON and build" >&2
    exit 2
}
prefix=$build/wine-prefix-bench
trap 'WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

xvfb-run -a -s "-screen 0 1280x800x24" cmake/wine-run "$prefix" "$program" "$runs" 5 6001 1000000 |
    tr -d '\r' | awk '{ print } $1 == 1000000 {
        rows++
        for (way = 3; way <= 5; way++) if ($way < 0 || $way >= 500) slow = 1
    } END {
        within = rows > 0 && !slow
        print within ? "a million characters: under half a second" \
                     : "a million characters: HALF A SECOND OR MORE"
        exit within ? 0 : 1
    }'

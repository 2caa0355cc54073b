#!/usr/bin/env bash
# Startup benchmark of calc.exe under Wine beside its baseline, in one run on one virtual display
# and one Wine prefix: the time from launch to the window being mapped, and the resident memory
# once it is shown, for calc.exe and for bare_window.exe (a bare window of Windows' own controls
# with as many controls). Runs the two in turn, prints the medians, their ratios and the sizes of
# the two programs, and fails when calc.exe takes more than 1.1 times the baseline's time.
#
# Usage: bench/startup-windows.sh [build folder, default build-windows-x64] [runs of each, default 15]
# The build folder is a Windows build with CALC_BENCHMARKS=ON (scripts/build-windows makes one).
# Needs the Debian packages wine64, xvfb, xauth and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows-x64}")
runs=${2:-15}
source bench/startup-common.sh
require_programs "$build/app/calc.exe" "$build/bench/bare_window.exe"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$build" "$runs" <<'SESSION'
set -euo pipefail
build=$1 runs=$2
source bench/startup-common.sh
prefix=$build/wine-prefix-bench
# A new prefix would offer to install Wine's .NET and HTML engines, which neither program uses.
export WINEDLLOVERRIDES="mscoree=;mshtml="
results=$(mktemp -d)
trap 'rm -rf "$results"; WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

# One run of each to make the prefix and warm the file cache, then alternate so that both see the
# same machine. From then on Wine's server and background programs keep running between the
# runs, as Windows' own do.
measure "Калькулятор" cmake/wine-run "$prefix" "$build/app/calc.exe" >/dev/null
measure "Bare window" cmake/wine-run "$prefix" "$build/bench/bare_window.exe" >/dev/null
for ((run = 0; run < runs; ++run)); do
    measure "Калькулятор" cmake/wine-run "$prefix" "$build/app/calc.exe" >>"$results/calc"
    measure "Bare window" cmake/wine-run "$prefix" "$build/bench/bare_window.exe" >>"$results/bare"
done

calc_ms=$(cut -d' ' -f1 "$results/calc" | median)
bare_ms=$(cut -d' ' -f1 "$results/bare" | median)
calc_kb=$(cut -d' ' -f2 "$results/calc" | median)
bare_kb=$(cut -d' ' -f2 "$results/bare" | median)
calc_size=$(stat -c %s "$build/app/calc.exe")
bare_size=$(stat -c %s "$build/bench/bare_window.exe")
awk -v runs="$runs" -v cm="$calc_ms" -v bm="$bare_ms" -v ck="$calc_kb" -v bk="$bare_kb" \
    -v cs="$calc_size" -v bs="$bare_size" 'BEGIN {
    printf "medians of %d runs each under Wine   calc.exe   bare window   ratio\n", runs
    printf "launch to window mapped          %7.0f ms  %9.0f ms  %5.2f\n", cm, bm, cm / bm
    printf "resident memory                  %7.1f MB  %9.1f MB  %5.2f\n", ck / 1024, bk / 1024, ck / bk
    printf "program size                     %7.0f KB  %9.0f KB  %5.2f\n", cs / 1024, bs / 1024, cs / bs
    within = cm / bm <= 1.1
    print within ? "startup within 1.1 times the bare window" : "startup MORE than 1.1 times the bare window"
    exit within ? 0 : 1
}'
SESSION

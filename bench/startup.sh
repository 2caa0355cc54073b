#!/usr/bin/env bash
# Startup benchmark of the calculator window beside its baseline, in one run on one virtual
# display: the time from launch to the window being mapped, and the resident memory half a second
# after, for the calculator and for bare_window, a bare window of the same toolkit with as many
# controls. Runs the two in turn and prints the medians and their ratios.
#
# A Linux build folder (app/duocalc): the calculator on Qt beside a bare Qt window; fails when calc
# takes more than 1.25 times the baseline on either figure.
# A Windows build folder (app/calc.exe): calc.exe under 64-bit Wine, in one Wine prefix whose
# server keeps running between the runs, beside a bare window of Windows' own controls; prints the
# sizes of the two programs too, and fails when calc.exe takes more than 1.1 times the baseline's
# time.
#
# Usage: bench/startup.sh [build folder, default build] [runs of each, default 15]
# The build folder needs CALC_BENCHMARKS=ON. Needs the Debian packages xvfb, xauth and xdotool,
# and wine64 for a Windows build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-15}
source bench/common.sh
if windows_build "$build"; then
    platform=windows calc=$build/app/calc.exe bare=$build/bench/bare_window.exe
else
    platform=linux calc=$build/app/duocalc bare=$build/bench/bare_window
fi
require_programs "$calc" "$bare"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$platform" "$build" "$runs" "$calc" "$bare" \
    <<'SESSION'
set -euo pipefail
platform=$1 build=$2 runs=$3 calc=$4 bare=$5
source bench/common.sh
results=$(mktemp -d)
if [ "$platform" = windows ]; then
    prefix=$build/wine-prefix-bench
    trap 'rm -rf "$results"; WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
    # A new prefix would offer to install Wine's .NET and HTML engines, which neither program uses.
    export WINEDLLOVERRIDES="mscoree=;mshtml="
    # Each window is found by its title, as Wine hands the program to a process of its own.
    start_calc() { measure "Калькулятор" cmake/wine-run "$prefix" "$calc"; }
    start_bare() { measure "Bare window" cmake/wine-run "$prefix" "$bare"; }
else
    trap 'rm -rf "$results"' EXIT
    start_calc() { measure pid "$calc"; }
    start_bare() { measure pid "$bare"; }
fi

# One run of each to warm the file cache (and make the Wine prefix), then alternate so that both
# see the same machine. Under Wine, its server and background programs keep running between the
# runs from then on, as Windows' own do.
start_calc >/dev/null
start_bare >/dev/null
for ((run = 0; run < runs; ++run)); do
    start_calc >>"$results/calc"
    start_bare >>"$results/bare"
done

calc_ms=$(cut -d' ' -f1 "$results/calc" | median)
bare_ms=$(cut -d' ' -f1 "$results/bare" | median)
calc_kb=$(cut -d' ' -f2 "$results/calc" | median)
bare_kb=$(cut -d' ' -f2 "$results/bare" | median)
if [ "$platform" = windows ]; then
    awk -v runs="$runs" -v cm="$calc_ms" -v bm="$bare_ms" -v ck="$calc_kb" -v bk="$bare_kb" \
        -v cs="$(stat -c %s "$calc")" -v bs="$(stat -c %s "$bare")" 'BEGIN {
        printf "medians of %d runs each under Wine   calc.exe   bare window   ratio\n", runs
        printf "launch to window mapped          %7.0f ms  %9.0f ms  %5.2f\n", cm, bm, cm / bm
        printf "resident memory                  %7.1f MB  %9.1f MB  %5.2f\n", ck / 1024, bk / 1024, ck / bk
        printf "program size                     %7.0f KB  %9.0f KB  %5.2f\n", cs / 1024, bs / 1024, cs / bs
        within = cm / bm <= 1.1
        print within ? "startup within 1.1 times the bare window" : "startup MORE than 1.1 times the bare window"
        exit within ? 0 : 1
    }'
else
    awk -v runs="$runs" -v cm="$calc_ms" -v bm="$bare_ms" -v ck="$calc_kb" -v bk="$bare_kb" 'BEGIN {
        printf "medians of %d runs each    calc   bare window   ratio\n", runs
        printf "launch to window mapped  %5.0f ms  %8.0f ms  %5.2f\n", cm, bm, cm / bm
        printf "resident memory          %5.1f MB  %8.1f MB  %5.2f\n", ck / 1024, bk / 1024, ck / bk
        within = cm / bm <= 1.25 && ck / bk <= 1.25
        print within ? "within 1.25 times the bare window" : "MORE than 1.25 times the bare window"
        exit within ? 0 : 1
    }'
fi
SESSION

#!/usr/bin/env bash
# Startup benchmark of the calculator window beside its baseline, in one run on one virtual
# display: the time from launch to the window being mapped, and the resident memory once it is
# shown, for calc and for bare_window (a bare Qt window with as many widgets). Runs the two in
# turn, prints the medians and their ratios, and fails when calc takes more than 1.25 times the
# baseline on either figure.
#
# Usage: bench/startup.sh [build folder, default build] [runs of each, default 15]
# The build folder needs CALC_BENCHMARKS=ON. Needs the Debian packages xvfb, xauth and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-15}
source bench/startup-common.sh
require_programs "$build/app/calc" "$build/bench/bare_window"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$build" "$runs" <<'SESSION'
set -euo pipefail
build=$1 runs=$2
source bench/startup-common.sh

# One run of each to warm the file cache, then alternate so that both see the same machine.
measure pid "$build/app/calc" >/dev/null
measure pid "$build/bench/bare_window" >/dev/null
: >/tmp/startup-calc.$$
: >/tmp/startup-bare.$$
trap 'rm -f /tmp/startup-calc.$$ /tmp/startup-bare.$$' EXIT
for ((run = 0; run < runs; ++run)); do
    measure pid "$build/app/calc" >>/tmp/startup-calc.$$
    measure pid "$build/bench/bare_window" >>/tmp/startup-bare.$$
done

calc_ms=$(cut -d' ' -f1 /tmp/startup-calc.$$ | median)
bare_ms=$(cut -d' ' -f1 /tmp/startup-bare.$$ | median)
calc_kb=$(cut -d' ' -f2 /tmp/startup-calc.$$ | median)
bare_kb=$(cut -d' ' -f2 /tmp/startup-bare.$$ | median)
awk -v runs="$runs" -v cm="$calc_ms" -v bm="$bare_ms" -v ck="$calc_kb" -v bk="$bare_kb" 'BEGIN {
    printf "medians of %d runs each    calc   bare window   ratio\n", runs
    printf "launch to window mapped  %5.0f ms  %8.0f ms  %5.2f\n", cm, bm, cm / bm
    printf "resident memory          %5.1f MB  %8.1f MB  %5.2f\n", ck / 1024, bk / 1024, ck / bk
    within = cm / bm <= 1.25 && ck / bk <= 1.25
    print within ? "within 1.25 times the bare window" : "MORE than 1.25 times the bare window"
    exit within ? 0 : 1
}'
SESSION

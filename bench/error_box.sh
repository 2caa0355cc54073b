#!/usr/bin/env bash
# Error box benchmark: the time from a click on "+" to the error box drawn, for a short first
# field and for one of a million characters (both rejected, quoted whole in the box), in the real
# window on a virtual display. Prints the median and the slowest of the runs for each.
#
# A Linux build folder (app/duocalc): first with the accessibility bridge off, then with it on and a
# screen reader's stand-in (tests/qt/box_reader.py) reading each box whole and answering it, as
# with a screen reader running; with the bridge on, the time until the box has been read too.
# Fails when the million-character box takes half a second or more to be drawn, with the bridge
# off or on.
# A Windows build folder (app/calc.exe): calc.exe's window under 64-bit Wine, the field filled
# through the field itself (set, or pasted as Ctrl+V does), for 5, 6,001 and a million
# characters; fails when a median for the million characters is half a second or more.
#
# Usage: bench/error_box.sh [build folder, default build] [runs of each, default 7]
# The build folder needs CALC_BENCHMARKS=ON. Needs the Debian packages xvfb and xauth; for a Linux
# build's bridge dbus-daemon, at-spi2-core and python3-pyatspi; for a Windows build wine64.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-7}
source bench/common.sh
screen="-screen 0 1280x800x24"

if windows_build "$build"; then
    program="$build/bench/error_box_bench.exe"
    require_programs "$program"
    prefix=$build/wine-prefix-bench
    trap 'WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
    xvfb-run -a -s "$screen" cmake/wine-run "$prefix" "$program" "$runs" 5 6001 1000000 |
        tr -d '\r' | awk '{ print } $1 == 1000000 {
            rows++
            for (way = 3; way <= 5; way++) if ($way < 0 || $way >= 500) slow = 1
        } END {
            within = rows > 0 && !slow
            print within ? "a million characters: under half a second" \
                         : "a million characters: HALF A SECOND OR MORE"
            exit within ? 0 : 1
        }'
    exit
fi

program="$build/bench/error_box_bench"
require_programs "$program"

# With the bridge on: a session bus of its own, the screen reader listening on the accessibility
# bus it starts, and Qt told to serve that bus whether or not the desktop asks for it.
with_screen_reader() {
    dbus-run-session -- bash -c '
        coproc reader { exec tests/qt/box_reader.py; }
        read -r -t 30 ready <&"${reader[0]}" && [ "$ready" = listening ] || {
            echo "the screen reader did not start" >&2
            exit 1
        }
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
        kill "$reader_PID"' bash "$@" \
        2> >(grep -v -e "^dbus-daemon" -e "fd limit" -e "^QStandardPaths" >&2)
}

# The million-character row's median time to the box drawn must stay under half a second; a box
# the screen reader did not read means the bridge was not on, which fails too.
check() {
    awk -v what="$1" '{ print } $1 == 1000000 { long = $2 } $4 == "missed" { missed = 1 } END {
        within = !missed && long != "" && long < 500
        print "a million characters, " what ": " \
            (missed ? "NOT READ, the bridge is off" : \
             within ? "under half a second" : "HALF A SECOND OR MORE")
        exit within ? 0 : 1
    }'
}

status=0
echo "accessibility bridge off"
xvfb-run -a -s "$screen" "$program" "$runs" 5 1000000 2>/dev/null | check "bridge off" ||
    status=1
echo
echo "accessibility bridge on, a screen reader reading each box whole"
with_screen_reader xvfb-run -a -s "$screen" "$program" --screen-reader "$runs" 5 1000000 |
    grep -v "^SpiRegistry daemon" |
    check "bridge on" || status=1
exit $status

#!/usr/bin/env bash
# Takes the README's screenshots of the calculator: the real program on a virtual display, with
# Russian and with English regional settings, two numbers typed and "x" clicked, the pointer left
# resting on "x" so that its hint shows.
#
# Usage: docs/screenshot.sh [calc program, default build/app/calc]
# Needs the Debian packages xvfb, xauth, xdotool, imagemagick and fonts-liberation2.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/calc}")

# The window's outer rectangle on the screen, as its layout places it.
left=455 top=210 width=551 height=325

# shoot LOCALE FIRST SECOND PNG
shoot() {
    LC_ALL=$1 xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$program" "$2" "$3" "$4" \
        "$left" "$top" "$width" "$height" <<'SESSION'
set -euo pipefail
program=$1 first=$2 second=$3 png=$4 left=$5 top=$6 width=$7 height=$8
"$program" &
calculator=$!
trap 'kill $calculator 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$calculator" | head -n 1)
# There is no window manager to give the window the focus.
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool mousemove $((left + 60)) $((top + 26)) click 1
xdotool type --delay 40 "$first"
xdotool key Tab
xdotool type --delay 40 "$second"
xdotool mousemove $((left + 204)) $((top + 176)) click 1
# A click puts hints off until the pointer moves again.
xdotool mousemove_relative 1 1
sleep 1
import -window root -crop "${width}x${height}+${left}+${top}" +repage -strip "$png"
SESSION
}

shoot ru_RU.UTF-8 1,5 2,5 docs/screenshot-ru.png
shoot en_US.UTF-8 1.5 2.5 docs/screenshot-en.png
echo "docs/screenshot-ru.png docs/screenshot-en.png"

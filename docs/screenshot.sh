#!/usr/bin/env bash
# Takes the README's screenshots of the calculator: the real program on a virtual display, with
# Russian and with English regional settings, two numbers typed and "x" clicked, the pointer left
# resting on "x" so that its hint shows; then the same of calc.exe under Wine, when it is built.
# Then the pictures of high contrast for docs/accessibility.md: the real program with GNOME's
# high-contrast key on, which Debian's desktop portal passes on to it, and, when the Windows tests
# are built, the Windows window as its high-contrast test poses it (Wine keeps no high-contrast
# flag of its own).
#
# Usage: docs/screenshot.sh [calculator program, default build/app/duocalc]
#                           [calc.exe, default build-windows-x64/app/calc.exe]
# Needs the Debian packages xvfb, xauth, xdotool, imagemagick and fonts-liberation2; for high
# contrast dbus-daemon, xdg-desktop-portal, xdg-desktop-portal-gtk and libglib2.0-bin
# (gsettings); for calc.exe wine64, fonts-wine and fonts-liberation.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/duocalc}")
windows_program=${2:-build-windows-x64/app/calc.exe}
windows_contrast_test=$(dirname "$windows_program")/../tests/win32/contrast_test.exe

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

# shoot_windows SEPARATOR FIRST SECOND PNG: calc.exe under Wine, in a Wine prefix of its own beside
# the program, with the user's decimal separator set in Wine's registry. There is no window manager,
# so Wine draws the window's frame and title bar itself.
shoot_windows() {
    local prefix
    prefix=$(realpath -m "$(dirname "$windows_program")/../wine-prefix-screenshot")
    xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$(realpath "$windows_program")" "$prefix" \
        "$1" "$2" "$3" "$4" "$left" "$top" "$width" "$height" <<'SESSION'
set -euo pipefail
program=$1 prefix=$2 separator=$3 first=$4 second=$5 png=$6 left=$7 top=$8 width=$9 height=${10}
# A new prefix would offer to install Wine's .NET and HTML engines, which calc.exe does not use.
export WINEDLLOVERRIDES="mscoree=;mshtml="
wine() { cmake/wine-run "$prefix" "$@" </dev/null >/dev/null 2>&1; }
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$separator" /f
cmake/wine-run "$prefix" "$program" </dev/null >/dev/null 2>&1 &
trap 'WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name 'Калькулятор' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
# The first field has the focus; Tab leads on to the second, then to "x" through the answer
# field and "--"; Space clicks it.
xdotool type --delay 40 "$first"
xdotool key Tab
xdotool type --delay 40 "$second"
xdotool key Tab Tab Tab space
# The pointer rests on "x": its place in the client area, below Wine's title bar.
xdotool mousemove $((left + 4 + 176 + 28)) $((top + 23 + 160 + 16))
sleep 1.5
import -window root -crop "${width}x${height}+${left}+${top}" +repage -strip "$png"
SESSION
}

# shoot_high_contrast PNG: as shoot with Russian settings, in GNOME's high contrast. The key
# org.gnome.desktop.a11y.interface high-contrast is set with gsettings, in a settings file of the
# session's own (GLib's keyfile backend), on a D-Bus session of its own where the calculator's
# question starts Debian's desktop portal, xdg-desktop-portal with its GTK backend, which reads
# the key and answers. The picture is taken once the window has left its layout's colours.
shoot_high_contrast() {
    local session
    session=$(mktemp -d)
    mkdir -m 700 "$session/runtime"
    # Set before the bus starts, so that the portal it starts reads the same settings.
    XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$session/config" \
        XDG_RUNTIME_DIR="$session/runtime" LC_ALL=ru_RU.UTF-8 \
        xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash -s -- "$program" "$1" \
        "$left" "$top" "$width" "$height" <<'SESSION' >"$session/said" 2>&1 ||
set -euo pipefail
program=$1 png=$2 left=$3 top=$4 width=$5 height=$6
gsettings set org.gnome.desktop.a11y.interface high-contrast true
"$program" &
calculator=$!
trap 'kill $calculator 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$calculator" | head -n 1)
xdotool windowfocus --sync "$window"
# The layout's colour of the window, until the portal's answer is taken.
for _ in $(seq 1 50); do
    colour=$(import -window root -crop "1x1+$((left + 4))+$((top + 4))" txt:- | tail -n 1)
    [[ $colour == *"#C8460F"* ]] || break
    sleep 0.2
done
xdotool mousemove $((left + 60)) $((top + 26)) click 1
xdotool type --delay 40 "1,5"
xdotool key Tab
xdotool type --delay 40 "2,5"
xdotool mousemove $((left + 204)) $((top + 176)) click 1
xdotool mousemove_relative 1 1
sleep 1
import -window root -crop "${width}x${height}+${left}+${top}" +repage -strip "$png"
SESSION
        # The bus and the portal say much on the way; only a failure's words are shown.
        { cat "$session/said" >&2; rm -rf "$session"; return 1; }
    rm -rf "$session"
}

# shoot_windows_high_contrast PNG: the Windows window in high contrast as its test poses it
# (tests/win32/contrast_test.cpp): the system's colours set to a high-contrast scheme of light
# text on black, 1,5 times 2,5, the pointer resting on "x". The test holds the pose for a few
# seconds once it prints "posed for a screenshot". In the same prefix as shoot_windows.
shoot_windows_high_contrast() {
    local prefix
    prefix=$(realpath -m "$(dirname "$windows_program")/../wine-prefix-screenshot")
    xvfb-run -a -s "-screen 0 1280x800x24" bash -s -- "$(realpath "$windows_contrast_test")" \
        "$prefix" "$1" "$left" "$top" "$width" "$height" <<'SESSION'
set -euo pipefail
program=$1 prefix=$2 png=$3 left=$4 top=$5 width=$6 height=$7
export WINEDLLOVERRIDES="mscoree=;mshtml="
cmake/wine-run "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
    </dev/null >/dev/null 2>&1
said=$(mktemp)
CALC_SCREENSHOT_PAUSE_MS=4000 cmake/wine-run "$prefix" "$program" \
    --gtest_filter=ContrastTest.AnAnswerAndItsHintReadInHighContrast </dev/null >"$said" 2>&1 &
trap 'WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -f "$said"' EXIT
for _ in $(seq 1 120); do
    grep -q "posed for a screenshot" "$said" && break
    sleep 0.5
done
grep -q "posed for a screenshot" "$said" || { cat "$said" >&2; exit 1; }
sleep 0.5
import -window root -crop "${width}x${height}+${left}+${top}" +repage -strip "$png"
wait
SESSION
}

shoot ru_RU.UTF-8 1,5 2,5 docs/screenshot-ru.png
shoot en_US.UTF-8 1.5 2.5 docs/screenshot-en.png
echo "docs/screenshot-ru.png docs/screenshot-en.png"
shoot_high_contrast docs/screenshot-high-contrast.png
echo "docs/screenshot-high-contrast.png"
if [ -f "$windows_program" ]; then
    shoot_windows , 1,5 2,5 docs/screenshot-windows-ru.png
    shoot_windows . 1.5 2.5 docs/screenshot-windows-en.png
    echo "docs/screenshot-windows-ru.png docs/screenshot-windows-en.png"
else
    echo "no $windows_program: build it with scripts/build-windows for its screenshots" >&2
fi
if [ -f "$windows_contrast_test" ]; then
    shoot_windows_high_contrast docs/screenshot-windows-high-contrast.png
    echo "docs/screenshot-windows-high-contrast.png"
else
    echo "no $windows_contrast_test: build it with scripts/build-windows --tests" >&2
fi

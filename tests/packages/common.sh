# Shared by the package checks: reporting, and the golden table run through an installed calc-eval.

# Says what is wrong and ends the check with status 1.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok: $*"
}

source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
golden_table="$source_root/tests/data/edge_cases.tsv"

# The version that project() gives the build.
project_version() {
    grep -oP '^project\(\S+ VERSION \K[0-9.]+' "$source_root/CMakeLists.txt"
}

# The calculator's desktop id, which names its desktop entry, metainfo and icon.
project_app_id() {
    grep -oP '^set\(CALC_APP_ID \K[^)]+' "$source_root/CMakeLists.txt"
}

wine=/usr/lib/wine/wine64
i386="$source_root/.cache/wine-i386"

# answers_through_window WINDOW WHAT: the calculator's window WINDOW (an X window, found among
# those mapped: one named but not mapped yet, as under emulation it may be, takes no focus), of
# WHAT (for the messages), used as a user uses it: 2 typed into the first field, which has the
# focus as the window opens, Tab, 3 into the second, a click on "+", then the answer field's text
# copied (a click in it, Ctrl+A, Ctrl+C) and read from the clipboard: it must be 5. The places
# clicked are those of the stored layout, in the window's own coordinates.
answers_through_window() {
    local window=$1 what=$2 answer="" tries=120
    xdotool windowfocus --sync "$window" || fail "$what: its window took no focus"
    xdotool type --delay 50 2 && xdotool key Tab && xdotool type --delay 50 3 ||
        fail "$what: could not type into its window"
    xdotool mousemove --window "$window" 48 176 click 1 || fail "$what: could not click \"+\""
    # Copied again until the answer is there: a window under emulation takes its time to answer.
    until xdotool mousemove --window "$window" 100 108 click 1 key ctrl+a ctrl+c &&
        answer=$(xclip -selection clipboard -o 2>/dev/null) && [ "$answer" = 5 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$what: 2 + 3 shows '$answer' in the answer field, not 5"
        sleep 0.5
    done
}

# Says which Wine loader runs 32-bit programs here, or, with status 1, why none does: Debian's
# wine32 where it runs, else the one scripts/fetch-wine-i386 --loader unpacks (natively where the
# kernel runs 32-bit programs, else under qemu-i386).
wine_for_32_bit() {
    if /usr/lib/wine/wine --version >/dev/null 2>&1; then
        echo /usr/lib/wine/wine
    elif [ -x "$i386/usr/lib/wine/wine-i386" ]; then
        echo "$i386/usr/lib/wine/wine"
    else
        echo "no 32-bit Wine loader runs here (scripts/fetch-wine-i386 --loader unpacks one)" >&2
        return 1
    fi
}

# start_wine FOLDER [WIDTH]: makes a fresh 64-bit Wine prefix in FOLDER and starts its server,
# which stays for a minute after the last program so that each run does not wait for it;
# stop_wine ends it. $wine is then the 64-bit Wine, for Wine's own programs (reg, start, taskkill);
# gui, the command that runs a window program of the package of that WIDTH (64 by default) and
# gives its exit status, and console, the one that runs its console program. With WIDTH 32, the
# prefix has Wine's 32-bit half, made as cmake/wine-run makes it, and 32-bit programs run on the
# loader of wine_for_32_bit.
start_wine() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
    wine=/usr/lib/wine/wine64
    gui=("$wine") console=("$wine")
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if [ "${2:-64}" = 32 ]; then
        local loader
        loader=$(wine_for_32_bit) || fail "cannot run the 32-bit programs"
        if [ "$loader" != /usr/lib/wine/wine ]; then
            # The 64-bit Wine beside the unpacked loader hands it the 32-bit programs.
            wine=$i386/usr/lib/wine/wine64
            export WINEDLLPATH=$i386/usr/lib/i386-linux-gnu/wine WINELOADER=$wine \
                WINESERVER=/usr/lib/wine/wineserver
        fi
        # Started by the 64-bit Wine's start, which waits and passes on the exit status: Wine's
        # server may kill an emulated program slow to end after it has ended.
        gui=("$wine" start /wait /unix) console=("$loader")
        # A prefix made under a server already running gets no 32-bit half.
        "$wine" wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot could not make the prefix $1"
        /usr/lib/wine/wineserver -w
        /usr/lib/wine/wineserver -p60 </dev/null >/dev/null 2>&1
        [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ] ||
            fail "the prefix $1 has no 32-bit half"
        return
    fi
    /usr/lib/wine/wineserver -p60 </dev/null >/dev/null 2>&1
    "$wine" wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot could not make the prefix $1"
}

stop_wine() {
    /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
}

# Waits up to $1 seconds for the path $2 to disappear.
wait_until_gone() {
    local tries=$(($1 * 4))
    while [ -e "$2" ] && [ "$tries" -gt 0 ]; do
        sleep 0.25
        tries=$((tries - 1))
    done
    [ ! -e "$2" ]
}

# Runs the golden table through a calc-eval, one process per decimal separator, and fails on the
# first answer that differs. Arguments: the command that runs calc-eval (its --separator follows).
check_golden_table() {
    local separator expected actual
    # A table cut short has lost its end line.
    [ "$(tail -n 1 "$golden_table")" = "# end of the golden table" ] ||
        fail "$golden_table has no end line: it has been cut short"
    for separator in . ,; do
        expected=$(awk -F '\t' -v s="$separator" '!/^#/ && $1 == s { print $5 }' "$golden_table")
        # Windows programs may end their lines with CR LF.
        actual=$(awk -F '\t' -v OFS='\t' -v s="$separator" '!/^#/ && $1 == s { print $2, $3, $4 }' \
            "$golden_table" | "$@" --separator "$separator" | tr -d '\r')
        [ -n "$expected" ] || fail "no rows with the separator '$separator' in $golden_table"
        if [ "$actual" != "$expected" ]; then
            diff <(echo "$expected") <(echo "$actual") >&2 || true
            fail "$* --separator $separator: answers differ from the golden table (< expected, > got)"
        fi
    done
    pass "$* answers the golden table with '.' and ','"
}

# The product's name, as project() gives it (Duocalc): the Windows install folder, Start-menu entry
# and uninstall entry.
project_name() {
    grep -oP '^project\(\K\S+' "$source_root/CMakeLists.txt"
}

# The package's name, the product's in lower case (duocalc): the Debian package, the Linux program,
# the packages' file names.
project_package_name() {
    project_name | tr '[:upper:]' '[:lower:]'
}

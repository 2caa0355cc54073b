# What the benchmark scripts share; sourced by bench/startup.sh and bench/error_box.sh.

# windows_build FOLDER: whether FOLDER is a Windows build (its calculator is app/calc.exe) rather
# than a Linux one (app/duocalc); ends the benchmark when it is neither.
windows_build() {
    if [ -f "$1/app/calc.exe" ]; then
        return 0
    elif [ -f "$1/app/duocalc" ]; then
        return 1
    fi
    echo "$1 is no build folder of the calculator (no app/duocalc or app/calc.exe)" >&2
    exit 2
}

# require_programs PROGRAM...: ends the benchmark when a program is not built.
require_programs() {
    local program
    for program; do
        [ -f "$program" ] || {
            echo "missing $program: configure with -DCALC_BENCHMARKS=ON and build" >&2
            exit 2
        }
    done
}

# median: the median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure WINDOW COMMAND...: starts COMMAND and prints the milliseconds from launch until its
# window shows, and its resident kilobytes half a second after; then ends it and waits until the
# window is gone. WINDOW is the window's title, or "pid" for any window of the process started.
measure() {
    local window=$1 start mapped rss pid
    shift
    start=$(date +%s%N)
    "$@" </dev/null >/dev/null 2>&1 &
    pid=$!
    local search=(--name "^$window\$")
    [ "$window" = pid ] && search=(--pid "$pid")
    until xdotool search --onlyvisible "${search[@]}" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || {
            echo "$1 ended before its window showed" >&2
            exit 1
        }
    done
    mapped=$(date +%s%N)
    sleep 0.5
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    while xdotool search --onlyvisible "${search[@]}" >/dev/null 2>&1; do sleep 0.05; done
    echo "$(((mapped - start) / 1000000)) $rss"
}

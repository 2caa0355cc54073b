#!/usr/bin/env bash
# calc-eval's throughput beside awk's on the same lines, in one run: builds calc-eval (Release, no
# Qt) in build-bench, generates a million lines (a random button and two numbers of 1 to 16
# digits, as typed) and runs calc-eval and awk in turn, RUNS times each, with their output to a
# file and then to a pipe. awk computes in double and prints "%.15g", a cheaper job than the
# calculator's; both read the lines from the same file. Prints the median elapsed and processor
# (user and system) time of each, and how many times calc-eval's awk's is.
#
# Then calc-eval's peak resident memory: on the million lines, on ten million (the same lines ten
# times over a pipe), and on one line of a hundred million characters, once a fraction that it
# answers and once an integer beyond the calculator's range that it refuses, quoting it whole.
#
# With a Windows build folder, calc-eval.exe under 64-bit Wine on the same million lines, output
# to a file, beside them (no target: Wine's start and its file system are part of it).
#
# Targets: calc-eval at least twice awk's throughput, to a file and to a pipe, in processor time
# (on a machine shared with other work, the elapsed time is also the wait for a processor, and
# the same on an idle one); its peak memory on
# ten million lines within 1 MiB of that on one million. Exits with 1 when one is missed.
#
# Usage: bench/calc_eval.sh [runs of each, default 5] [Windows build folder]
# Needs GNU time (the Debian package time) for the peak memory and, for a Windows build folder,
# wine64.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
windows_build=${2:+$(realpath "$2")}
source bench/common.sh

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCALC_QT=OFF -DCALC_TESTS=OFF \
    -DCALC_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target calc-eval -j 2 >/dev/null
calc_eval=$PWD/build-bench/tools/calc-eval

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v seed=1 -v n=1000000 '
    function number(   digits, point, text, i) {
        digits = int(rand() * 16) + 1
        point = int(rand() * (digits + 1))
        text = rand() < 0.2 ? "-" : ""
        for (i = 0; i < digits; i++) {
            if (i == point && i > 0)
                text = text "."
            text = text int(rand() * 10)
        }
        return text
    }
    BEGIN {
        srand(seed)
        split("+ -- x /", captions, " ")
        for (i = 0; i < n; i++)
            printf "%s\t%s\t%s\n", captions[int(rand() * 4) + 1], number(), number()
    }' >"$work/lines"

baseline=(awk -F '\t' '{
    a = $2; b = $3
    r = $1 == "+" ? a + b : $1 == "--" ? a - b : $1 == "x" ? a * b : b == 0 ? "division by zero" : a / b
    printf "%.15g\n", r
}')

# timed OUT COMMAND...: runs COMMAND, with GNU time, and appends its elapsed and its processor
# (user and system) milliseconds to the file OUT.
timed() {
    local out=$1
    shift
    /usr/bin/time -a -o "$out" -f '%e %U %S' "$@"
}
calc_to_file() { timed "$1" "$calc_eval" --separator . "$work/lines" >"$work/out"; }
awk_to_file() { timed "$1" "${baseline[@]}" "$work/lines" >"$work/out"; }
calc_to_pipe() { timed "$1" "$calc_eval" --separator . "$work/lines" | cat >/dev/null; }
awk_to_pipe() { timed "$1" "${baseline[@]}" "$work/lines" | cat >/dev/null; }
# median_ms FILE COLUMN: the median of the times of timed's file in milliseconds; COLUMN 1 for the
# elapsed ones, 2 for the processor's.
median_ms() {
    awk -v c="$2" '{ print c == 1 ? $1 * 1000 : ($2 + $3) * 1000 }' "$1" | median
}

# Both answer every line, or the comparison is void.
"$calc_eval" --separator . "$work/lines" >"$work/calc"
for answers in "$(wc -l <"$work/calc")" "$("${baseline[@]}" "$work/lines" | wc -l)"; do
    [ "$answers" = 1000000 ] || {
        echo "$answers answers to a million lines" >&2
        exit 1
    }
done
echo "a million lines, $(($(wc -c <"$work/lines") / 1024)) KiB, e.g. $(head -n 1 "$work/lines")"

missed=0
# check WHAT HOLDS: prints whether the target WHAT is met; HOLDS is 1 or 0.
check() {
    printf 'target: %-58s %s\n' "$1" "$([ "$2" = 1 ] && echo met || echo MISSED)"
    [ "$2" = 1 ] || missed=1
}
for output in file pipe; do
    rm -f "$work/calc-times" "$work/awk-times"
    for ((run = 0; run < runs; run++)); do
        "calc_to_$output" "$work/calc-times"
        "awk_to_$output" "$work/awk-times"
    done
    for column in 1 2; do
        calc_ms=$(median_ms "$work/calc-times" $column)
        awk_ms=$(median_ms "$work/awk-times" $column)
        ratio=$(awk -v c="$calc_ms" -v a="$awk_ms" 'BEGIN { printf "%.2f", a / c }')
        printf '%-44s calc-eval %6s ms   awk %6s ms   %sx\n' \
            "to a $output, $([ $column = 1 ] && echo elapsed || echo processor time)" \
            "$calc_ms" "$awk_ms" "$ratio"
    done
    # On a machine shared with other work the processor time is what each took: the elapsed time
    # is also how long each waited for a processor.
    check "at least twice awk's throughput, to a $output" \
        "$(awk -v r="$ratio" 'BEGIN { print (r >= 2) }')"
done

# peak_kib COMMAND...: runs COMMAND on this standard input, its output dropped, and prints its peak
# resident memory in KiB.
peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
million=$(peak_kib "$calc_eval" --separator . <"$work/lines")
ten_million=$(for ((i = 0; i < 10; i++)); do cat "$work/lines"; done |
    peak_kib "$calc_eval" --separator .)
printf '%-44s %6s KiB; ten million lines %s KiB\n' "peak memory, a million lines" \
    "$million" "$ten_million"
check "ten million lines within 1 MiB of one million" $((ten_million - million <= 1024))

# long_line BEFORE AFTER: a line of BEFORE, a hundred million characters in all of ones, AFTER.
long_line() {
    printf '%s' "$1"
    head -c $((100000000 - ${#1} - ${#2})) /dev/zero | tr '\0' 1
    printf '%s\n' "$2"
}
for kind in answered refused; do
    if [ $kind = answered ]; then
        long_line '+	0.' '	1' >"$work/long"
    else
        long_line '+	' '	1' >"$work/long"
    fi
    "$calc_eval" --separator . "$work/long" | cut -c 1-20 >"$work/long-answer"
    kib=$(peak_kib "$calc_eval" --separator . <"$work/long")
    printf '%-44s %6s KiB (%s times the line): %s\n' "one line of 10^8 characters, $kind" \
        "$kib" "$(awk -v k="$kib" 'BEGIN { printf "%.2f", k * 1024 / 1e8 }')" \
        "$(cat "$work/long-answer")"
done
rm -f "$work/long"

if [ -n "$windows_build" ]; then
    program=$windows_build/tools/calc-eval.exe
    require_programs "$program"
    wine_to_file() {
        cmake/wine-run "$windows_build/wine-prefix" "$program" --separator . "$work/lines" \
            >"$work/out"
    }
    wine_to_file # starts the prefix's Wine server, which stays between the runs
    cmp -s "$work/out" "$work/calc" || {
        echo "calc-eval.exe's answers differ from calc-eval's" >&2
        exit 1
    }
    rm -f "$work/wine-times"
    for ((run = 0; run < runs; run++)); do
        timed "$work/wine-times" cmake/wine-run "$windows_build/wine-prefix" "$program" \
            --separator . "$work/lines" >"$work/out"
    done
    printf '%-44s calc-eval.exe %6s ms under Wine\n' "to a file, elapsed" \
        "$(median_ms "$work/wine-times" 1)"
fi
exit $missed

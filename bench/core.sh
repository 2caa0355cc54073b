#!/usr/bin/env bash
# Core benchmarks beside their C library baselines, in one run of one process: builds
# calc_core_bench (Release, no Qt) in build-bench, runs every benchmark with repetitions, and
# prints the median time of one item, the ratio of each baseline to the core, and whether the
# targets hold: display at least 3 times faster than snprintf, a whole operation under 1
# microsecond, a million-digit field under 100 ms. Exits with 1 when a target is missed.
#
# Usage: bench/core.sh [repetitions, default 10]
# Needs the Debian package libbenchmark-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-10}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCALC_QT=OFF -DCALC_TESTS=OFF \
    -DCALC_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target calc_core_bench -j 2 >/dev/null

build-bench/bench/calc_core_bench --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '
    # Median CPU time of one item in nanoseconds: the per_item counter where the benchmark goes
    # through a spread of operands, else the time of one iteration.
    $1 ~ /_median"$/ {
        name = $1
        gsub(/"/, "", name)
        sub(/^BM_/, "", name)
        sub(/_median$/, "", name)
        scale = $5 == "ms" ? 1e6 : ($5 == "us" ? 1e3 : 1)
        ns[name] = $11 != "" ? $11 * 1e9 : $4 * scale
    }
    function time(t) {
        return t >= 1e5 ? sprintf("%9.2f ms", t / 1e6) : sprintf("%9.1f ns", t)
    }
    function row(what, core, baseline, label) {
        printf "%-34s %s", what, time(ns[core])
        if (baseline != "")
            printf "   %-9s %s   %5.2fx", label, time(ns[baseline]), ns[baseline] / ns[core]
        printf "\n"
    }
    function check(what, holds) {
        printf "target: %-50s %s\n", what, holds ? "met" : "MISSED"
        if (!holds) missed = 1
    }
    END {
        row("parse, per text", "Parse", "ParseBaselineStrtold", "strtold")
        row("display, per answer", "Display", "DisplayBaselineSnprintf", "snprintf")
        row("whole operation, per click", "Operation", "OperationBaselineCLibrary", "C library")
        row("million-digit fraction, per click", "OperationMillionDigitFraction",
            "ParseMillionDigitBaselineStrtold", "strtold")
        row("million-digit integer, per click", "OperationMillionDigitInteger", "", "")
        check("display at least 3x faster than snprintf",
            ns["DisplayBaselineSnprintf"] >= 3 * ns["Display"])
        check("whole operation under 1 microsecond", ns["Operation"] < 1000)
        check("million-digit field under 100 ms",
            ns["OperationMillionDigitFraction"] < 1e8 && ns["OperationMillionDigitInteger"] < 1e8)
        exit missed
    }'

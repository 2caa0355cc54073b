# What the startup benchmarks share; sourced by bench/startup.sh and bench/startup-windows.sh.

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

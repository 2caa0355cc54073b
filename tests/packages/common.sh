# Shared by the package checks: reporting, and the golden table run through an installed calc-eval.

# Says what is wrong and ends the check with status 1.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok: $*"
}

golden_table="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)/edge_cases.tsv"

# Runs the golden table through a calc-eval, one process per decimal separator, and fails on the
# first answer that differs. Arguments: the command that runs calc-eval (its --separator follows).
check_golden_table() {
    local separator expected actual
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
    pass "$1 answers the golden table with '.' and ','"
}

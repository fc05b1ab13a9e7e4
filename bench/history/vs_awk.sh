#!/bin/bash
# kr3950ctl history show against awk printing the first three fields of every line, on a
# 100,000- and a 1,000,000-line day (in time order but for a late line every 97 lines), best of
# three runs each, one after the other. Prints the times and the ratios with their targets:
#   history show of the million-line day at most 1.5 times awk's time on it;
#   the million-line day at most 10.5 times the 100,000-line day.
# Usage: bench/history/vs_awk.sh [BUILD_BIN]   (default: build/bin beside this script's repo)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build/bin}
ctl=$bin/kr3950ctl
generate=$bin/daylog_generate
for tool in "$ctl" "$generate"; do
    if [[ ! -x $tool ]]; then
        echo "vs_awk.sh: $tool is missing; build the project first" >&2
        exit 2
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/HISTORY"
readonly late_every=97
readonly small=100000
readonly large=1000000
"$generate" "$small" "$late_every" "$root/HISTORY/01JAN10.LOG"
"$generate" "$large" "$late_every" "$root/HISTORY/02JAN10.LOG"

# Seconds of the best of three runs of the command (output thrown away).
best_of_three() {
    local best="" start end elapsed
    for _ in 1 2 3; do
        start=$(date +%s.%N)
        "$@" >/dev/null
        end=$(date +%s.%N)
        elapsed=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }')
        if [[ -z $best ]] || awk -v x="$elapsed" -v b="$best" 'BEGIN { exit !(x < b) }'; then
            best=$elapsed
        fi
    done
    printf '%.4f' "$best"
}

show() { "$ctl" --root "$root" history show "$1" --units sv; }
fields() { awk -F, '{print $1 "\t" $2 "\t" $3}' "$root/HISTORY/$1"; }

# The tool must really print the day (one row or more per line) before its time counts.
rows=$(show 02JAN10.LOG | wc -l)
if ((rows < large * 9 / 10)); then
    echo "vs_awk.sh: history show printed only $rows rows of the $large-line day" >&2
    exit 1
fi

show_small=$(best_of_three show 01JAN10.LOG)
awk_small=$(best_of_three fields 01JAN10.LOG)
show_large=$(best_of_three show 02JAN10.LOG)
awk_large=$(best_of_three fields 02JAN10.LOG)

printf 'time\thistory show\t%d lines\t%s s\n' "$small" "$show_small"
printf 'time\tawk\t%d lines\t%s s\n' "$small" "$awk_small"
printf 'time\thistory show\t%d lines\t%s s\n' "$large" "$show_large"
printf 'time\tawk\t%d lines\t%s s\n' "$large" "$awk_large"

missed=0
# ratio<TAB>label<TAB>value<TAB>target<TAB>met|MISSED, as the benchmark programs print it.
ratio() {
    local label=$1 target=$4 value verdict
    value=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", a / b }')
    if [[ $target == - ]]; then
        verdict=-
    elif awk -v v="$value" -v t="$target" 'BEGIN { exit !(v > t) }'; then
        verdict=MISSED
        missed=1
    else
        verdict=met
    fi
    printf 'ratio\t%s\t%s\t%s\t%s\n' "$label" "$value" "$target" "$verdict"
}
ratio "history show / awk, $large lines" "$show_large" "$awk_large" 1.5
ratio "history show $large / $small lines" "$show_large" "$show_small" 10.5
ratio "awk $large / $small lines (for reference)" "$awk_large" "$awk_small" -
exit $missed

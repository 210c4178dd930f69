#!/usr/bin/env bash
# Runs one vorla-cli over every validation project and every example and keeps
# everything it writes (report, standard error, exit status, --json results,
# --csv inlet table, the drainage calculator over a grid of stations), so that
# two builds can be compared byte for byte:
#
#   bench/collect_outputs.sh OLD/vorla-cli /tmp/out-old
#   bench/collect_outputs.sh NEW/vorla-cli /tmp/out-new
#   diff -r /tmp/out-old /tmp/out-new && echo identical
#
# VALIDATION defaults to ../shared/validation beside the source tree.
set -u
bin=$(realpath "$1")
out=$(realpath -m "$2")
src=$(cd "$(dirname "$0")/.." && pwd)
validation=${VALIDATION:-$(realpath -m "$src/../shared/validation")}
stamp="2000-01-01 00:00:00"
rm -rf "$out"
mkdir -p "$out"

# Stations for the drainage calculator: before, inside and beyond any project.
stations=()
for ((s = -300; s <= 12000; s += 47)); do stations+=("$s.25"); done

runs=0
# one_case DIR NAME ARGS...
one_case() {
    local dir=$1 name=$2
    shift 2
    local o="$out/$(basename "$dir")/$name"
    mkdir -p "$o"
    (cd "$dir" && "$bin" run "$name.dat" "$@" --time-stamp "$stamp" \
        --json "$o/results.json" --csv "$o/inlets.csv" >"$o/report.txt" 2>"$o/stderr.txt"
     echo $? >"$o/status")
    (cd "$dir" && "$bin" drainage "$name.dat" "${stations[@]}" >"$o/drainage.txt" 2>&1
     echo $? >>"$o/drainage.txt")
    runs=$((runs + 1))
}

# cases.tsv: name, arguments after the file name, expectation
for set in random reference; do
    dir="$validation/$set"
    [ -f "$dir/cases.tsv" ] || continue
    while IFS=$'\t' read -r name args _; do
        [ "$name" = name ] && continue
        # shellcheck disable=SC2086
        one_case "$dir" "$name" $args
    done <"$dir/cases.tsv"
done

for dat in "$src"/examples/*.dat; do
    name=$(basename "$dat" .dat)
    args=()
    [ -f "${dat%.dat}.args" ] && read -r -a args <"${dat%.dat}.args"
    one_case "$src/examples" "$name" "${args[@]}"
done
echo "$runs runs collected in $out"

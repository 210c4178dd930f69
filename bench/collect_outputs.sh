#!/usr/bin/env bash
# Runs one vorla-cli over every validation project and every example and keeps
# everything it writes (report, standard error, exit status, --json results,
# --csv inlet table, the drainage and profile calculators over a grid of
# stations, the saved results file, the three plots as SVG, DXF and CAD script,
# and the printed report with its plots as text and page count, since the PDF
# itself carries its creation date), so that two builds can be compared byte
# for byte:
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
    (cd "$dir" && "$bin" profile "$name.dat" "${stations[@]}" >"$o/profile.txt" 2>&1
     echo $? >>"$o/profile.txt")
    # save-results designs the pavement case only; it takes the answers
    local a answers=()
    for a in "$@"; do [ "$a" = --flat-bridge ] || answers+=("$a"); done
    (cd "$dir" && "$bin" save-results "$name.dat" "$o/saved.dat" "${answers[@]}" \
        >"$o/saved.out" 2>&1
     echo $? >>"$o/saved.out")
    local kind
    for kind in input profile spread; do
        (cd "$dir" && "$bin" plot "$name.dat" --kind $kind --hscale 100 --vscale 5 "$@" \
            --svg "$o/$kind.svg" --dxf "$o/$kind.dxf" --script "$o/$kind.scr" \
            >"$o/$kind.out" 2>&1
         echo $? >>"$o/$kind.out")
    done
    (cd "$dir" && "$bin" pdf "$name.dat" "$o/printed.pdf" --plots "$@" --time-stamp "$stamp" \
        >"$o/printed.out" 2>&1
     echo $? >>"$o/printed.out")
    if [ -f "$o/printed.pdf" ]; then
        pdftotext -layout "$o/printed.pdf" "$o/printed.txt"
        pdfinfo "$o/printed.pdf" | grep '^Pages:' >>"$o/printed.out"
        rm "$o/printed.pdf"
    fi
    runs=$((runs + 1))
}

# cases.tsv: name, arguments after the file name, expectation
for set in random reference; do
    dir="$validation/$set"
    [ -f "$dir/cases.tsv" ] || continue
    # tabs are whitespace to read: split by hand so an empty column stays empty
    while IFS= read -r line; do
        name=${line%%$'\t'*}
        rest=${line#*$'\t'}
        args=${rest%%$'\t'*}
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

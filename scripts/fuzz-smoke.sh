#!/usr/bin/env bash
# fuzz-smoke.sh BUILD_DIR: a short run of each fuzz target of BUILD_DIR (a
# clang build with VORLA_FUZZ=ON) over the seed corpus of examples/ and
# tests/data/. A fixed number of executions, the same random seed every time;
# a crash, a hang, a sanitizer report or a leak stops the script with the
# fuzzer's status, and the input that did it is left in BUILD_DIR/fuzz-smoke/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$build/fuzz-smoke"
rm -rf "$work"
mkdir -p "$work"
"$here/scripts/fuzz-corpus.sh" "$work/seeds"

smoke() {  # target seeds executions [dictionary]
  local target=$1 seeds=$2 runs=$3 dict=${4:-project.dict}
  mkdir -p "$work/$target"
  echo "fuzz smoke: $target, $runs executions"
  # New inputs go to a scratch folder, so the seeds stay as they are.
  if ! "$build/$target" -runs="$runs" -seed=1 -timeout=30 -print_final_stats=1 \
      -dict="$here/tests/fuzz/$dict" \
      -artifact_prefix="$work/" "$work/$target" "$work/seeds/$seeds" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log" >&2
    echo "fuzz smoke: $target failed; its input is in $work/ and its log in $work/$target.log" >&2
    return 1
  fi
  grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
}

smoke fuzz_ProjectFileFuzz project 50000
smoke fuzz_WholeRunFuzz run 30000
smoke fuzz_LandXmlFuzz landxml 30000 landxml.dict
echo "fuzz smoke: passed"

#!/usr/bin/env bash
# fuzz-corpus.sh DIR: the seed corpora of the fuzz targets, made from the
# bundled examples and the reference projects of the tests.
#   DIR/project   every project file, for the project file reader
#   DIR/run       the same, and each one-by-one project followed by a NUL byte
#                 and its answers, or by bytes the answers are made from, for
#                 whole runs
#   DIR/landxml   every LandXML file of the tests, for the LandXML reader
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out=$1
rm -rf "$out/project" "$out/run" "$out/landxml"
mkdir -p "$out/project" "$out/run" "$out/landxml"
n=0
while IFS= read -r -d '' dat; do
  n=$((n + 1))
  name="$n-$(basename "$dat" .dat)"
  cp "$dat" "$out/project/$name"
  cp "$dat" "$out/run/$name"
  answers="${dat%.dat}.answers.json"
  if [ -f "$answers" ]; then
    { cat "$dat"; printf '\0'; cat "$answers"; } > "$out/run/$name.answers"
  fi
  # Location method 3 (one by one): answers from bytes (ok at the middle of
  # the range, type and sizes as shown, then yes, no, ...).
  if [ "$(sed -n 3p "$dat" | tr -d ' \r')" = 3 ]; then
    { cat "$dat"; printf '\0'; for _ in 1 2 3 4 5 6 7 8; do printf '\002\200\000\000\001'; done; } \
      > "$out/run/$name.bytes"
  fi
done < <(find "$here/examples" "$here/tests/data" -name '*.dat' -print0 | sort -z)
echo "fuzz seeds: $n project files in $out" >&2
find "$here/tests/data" -name '*.xml' -exec cp -t "$out/landxml" {} +
echo "fuzz seeds: $(ls "$out/landxml" | wc -l) LandXML files in $out/landxml" >&2

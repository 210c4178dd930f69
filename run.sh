#!/usr/bin/env bash
# run.sh [FILE.dat]: installs what is missing, builds, and designs the project
# (default: a bundled example), printing the report.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
file="${1:-$here/examples/crest-sag-crest.dat}"
cd "$here"
scripts/install-deps.sh >&2
scripts/build.sh build -DVORLA_GUI=ON >&2
exec build/vorla-cli run "$file"

#!/usr/bin/env bash
# run.sh [FILE.dat]: installs what is missing, builds, and opens the project
# (default: a bundled example) in the desktop program when a display is
# available; otherwise designs it with vorla-cli and prints the report. The
# programs are the optimised build for users (build-release/).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
file="${1:-$here/examples/crest-sag-crest.dat}"
cd "$here"
scripts/install-deps.sh >&2
scripts/build-release.sh >&2
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build-release/vorla ]; then
  exec build-release/vorla "$file"
fi
exec build-release/vorla-cli run "$file"

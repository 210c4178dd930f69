#!/usr/bin/env bash
# package.sh: builds the release configuration (build-release/) and makes a
# Debian package of it. Install it with
#   sudo apt install ./build-release/vorla_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-release.sh
(cd build-release && cpack -G DEB)
ls build-release/vorla_*.deb

#!/usr/bin/env bash
# package.sh: builds the release configuration and makes a Debian package of it
# (vorla_VERSION_ARCH.deb in build-release/). Install it with
#   sudo apt install ./build-release/vorla_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DVORLA_GUI=ON -DVORLA_TESTS=OFF -DVORLA_BENCH=OFF
(cd build-release && cpack -G DEB)
ls build-release/vorla_*.deb

#!/usr/bin/env bash
# build-release.sh [TARGET...]: the optimised build for users in build-release/
# (its own folder, never the test build's configuration); builds the targets
# given, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-release/build.ninja ]; then
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLA_GUI=ON \
    -DVORLA_TESTS=OFF -DVORLA_BENCH=OFF
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build-release "${targets[@]}"

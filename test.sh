#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer, with a short run
# of each fuzz target; the whole runs once more against the release build's
# vorla-cli.
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)
scripts/install-deps.sh
jobs=$(nproc)
# Every test must run here: a test that would skip fails instead.
export VORLA_NO_SKIP=1

# Line tables are all a failing test's backtrace needs; full debugging
# information costs about a quarter of each compile (a test file: 5.4 s -g, 3.8 s -g1).
scripts/build.sh build -DVORLA_GUI=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
(cd build && ctest --output-on-failure -j"$jobs")
# Installed into a staging folder, the programs run from anywhere.
scripts/check-install.sh build

# The release build's vorla-cli, as users get it, gives the same reports
# (the tests that run vorla-cli take the one VORLA_CLI_UNDER_TEST names).
scripts/build-release.sh vorla-cli
release_tests='^(RunCli\.(Examples|ReferenceProjects)|RandomRuns\..*)$'
(cd build && VORLA_CLI_UNDER_TEST="$here/build-release/vorla-cli" \
  ctest --output-on-failure -j"$jobs" --no-tests=error -R "$release_tests")

# Sanitizer build (clang, which also builds the fuzz targets); no desktop program.
# Line tables are all the sanitizers' reports need, and cheaper to build than
# full debugging information.
scripts/build.sh build-san -DCMAKE_CXX_COMPILER=clang++ -DVORLA_SANITIZE=ON \
  -DVORLA_GUI=OFF -DVORLA_FUZZ=ON -DVORLA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
(cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" ctest --output-on-failure -j"$jobs")
UBSAN_OPTIONS=print_stacktrace=1 scripts/fuzz-smoke.sh build-san
echo "All tests passed."

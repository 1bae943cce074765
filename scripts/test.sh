#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full build (engine,
# quiz, command line, screens under the offscreen platform), the fuzzers for a minute each, then
# everything again, the screens included, under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure

scripts/fuzz.sh

# The screen tests run on the offscreen platform here too; a leak, an overflow or undefined
# behaviour anywhere, the application's own code included, fails the run.
sanitize_start=$SECONDS
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERBATELLE_BUILD_BENCH=OFF \
      -DVERBATELLE_SANITIZE=ON
cmake --build build-sanitize
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure
echo "sanitizers: build and tests in $((SECONDS - sanitize_start)) s"

# The Debian package from the release build above: built, validated, installed, run, purged.
scripts/package-test.sh build
# The engine, the quiz logic and the command line cross-built for Windows, tested under wine.
scripts/windows-test.sh

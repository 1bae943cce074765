#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the release build of what ships
# and of the benchmarks, the fuzzers for a minute each, every test (engine, conjugator, quiz,
# learner model, store, command line, the screens on the offscreen platform) built once, under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, the Debian package from the
# release build, and the Windows build's tests under wine. Prints each step's time and the total.
set -euo pipefail
cd "$(dirname "$0")/.."

timings=()
step() {  # step NAME COMMAND...
  local name="$1" started=$SECONDS
  shift
  echo "==== $name"
  "$@"
  timings+=("$(printf '%-34s %5d s' "$name" $((SECONDS - started)))")
  echo "==== $name: $((SECONDS - started)) s"
}
summary() {
  local status=$?
  echo "==== steps"
  printf '  %s\n' "${timings[@]}"
  printf '  %-34s %5d s\n' "total" "$SECONDS"
  [ "$status" -eq 0 ] || echo "==== FAILED (exit status $status)"
}
trap summary EXIT

step "installing what is missing" scripts/install-deps.sh
# Every C++ file as .clang-format lays it out (the aligned tables fenced).
step "format" scripts/check-format.sh
# The tests are built once, in the sanitizer build below; the release build is what ships.
step "release build" cmake --workflow --preset shipped
step "fuzzers" scripts/fuzz.sh
# Every test, the screens on the offscreen platform at 100, 150 and 200 %; a leak, an overflow or
# undefined behaviour anywhere, the application's own code included, fails the run.
step "sanitizer build and every test" cmake --workflow --preset sanitize
# The Debian package from the release build above: built, validated, installed, run, purged.
step "package" scripts/package-test.sh build-shipped
# The engine, the quiz logic and the command line cross-built for Windows, tested under wine.
step "windows" scripts/windows-test.sh

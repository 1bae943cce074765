#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the release build and its
# tests (engine, conjugator, quiz, command line, the screens on the offscreen platform), the
# fuzzers for a minute each, everything again under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, the Debian package, and the Windows build's tests under wine. Prints each
# step's time and the total.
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
step "release build and tests" cmake --workflow --preset full
step "fuzzers" scripts/fuzz.sh
# The screen tests run on the offscreen platform here too; a leak, an overflow or undefined
# behaviour anywhere, the application's own code included, fails the run.
step "sanitizer build and tests" cmake --workflow --preset sanitize
# The Debian package from the release build above: built, validated, installed, run, purged.
step "package" scripts/package-test.sh build
# The engine, the quiz logic and the command line cross-built for Windows, tested under wine.
step "windows" scripts/windows-test.sh

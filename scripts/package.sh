#!/usr/bin/env bash
# Builds the Debian package verbatelle_<version>_<arch>.deb from the `cmake --install` rules,
# with CPack, and prints its path last. Without an argument it configures its own release build
# in build-package (no tests, no benchmarks); given a configured build folder, it packages that.
# Install the result with: apt-get install ./build-package/verbatelle_*.deb   (as root)
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev
build="${1:-build-package}"
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVERBATELLE_BUILD_TESTS=OFF -DVERBATELLE_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build"
rm -f "$build"/verbatelle_*.deb
# dpkg-shlibdeps, run by CPack, computes the Depends line from the programs' libraries.
if ! (cd "$build" && cpack -G DEB >cpack.log 2>&1); then
  cat "$build/cpack.log"
  exit 1
fi
ls "$build"/verbatelle_*.deb

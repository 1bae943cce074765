#!/usr/bin/env bash
# Installs what is missing, builds Verbatelle and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target verbatelle
exec ./build/ui/verbatelle

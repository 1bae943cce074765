#!/usr/bin/env bash
# Installs, from Debian's archive, whatever this project needs that the machine lacks.
# Usage: scripts/install-deps.sh [extra packages...]   (as root)
set -euo pipefail
packages=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-base-private-dev libqt6sql6-sqlite qt6-translations-l10n
          fonts-liberation2 fonts-dejavu-core
          clang libclang-rt-14-dev clang-format "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

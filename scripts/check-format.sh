#!/usr/bin/env bash
# Checks that every C++ file git tracks is laid out as .clang-format says; names those that are
# not and fails. `scripts/check-format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  echo "format: ${#files[@]} files laid out"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/format.log"; then
  grep -o '^[^: ]*\.\(cpp\|h\):[0-9]*:[0-9]*: error' "${TMPDIR:-/tmp}/format.log" | cut -d: -f1 |
    sort -u | sed 's/^/  not laid out: /'
  echo "format: run scripts/check-format.sh --fix"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"

#!/usr/bin/env bash
# The files that state the program's version by hand agree with the project's version: the
# newest release in the AppStream listing, the manual pages' footers, the version the application
# reports, the Windows version blocks.
# Usage: version_test.sh VERSION SOURCE_DIR
set -u
version="$1"
source="$2"
failures=0
expect() {  # expect WHAT FILE FIXED_STRING
  grep -qF -- "$3" "$2" || { echo "FAIL $1: $2 lacks $3"; failures=$((failures + 1)); }
}
newest=$(grep -o '<release version="[^"]*"' "$source/packaging/io.github.verbatelle.Verbatelle.metainfo.xml" | head -n 1)
[ "$newest" = "<release version=\"$version\"" ] || { echo "FAIL newest metainfo release is $newest, not $version"; failures=$((failures + 1)); }
for page in verbatelle verbatelle-conjugate verbatelle-revision; do
  expect "manual page footer" "$source/packaging/$page.1" "\"Verbatelle $version\""
done
expect "package changelog" "$source/packaging/changelog" "verbatelle ($version)"
expect "application version" "$source/ui/main.cpp" "setApplicationVersion(QStringLiteral(\"$version\"))"
for rc in "$source/resources/verbatelle.rc" "$source/resources/verbatelle-conjugate.rc"; do
  expect "Windows file version" "$rc" "VALUE \"FileVersion\", \"$version.0\""
  expect "Windows product version" "$rc" "PRODUCTVERSION ${version//./,},0"
done
if [ "$failures" -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "versions: all say $version"

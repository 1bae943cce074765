#!/usr/bin/env bash
# Cross-builds the parts without Qt for 64-bit Windows with Debian's mingw-w64 (the engine, the
# quiz logic, verbatelle-conjugate and their GoogleTest suites, GoogleTest itself built from the
# sources Debian ships) and runs the suites and the command line under wine, UTF-8 in and out.
# The Qt application is left out: Debian ships no Qt for Windows.
# Installs what is missing; skips, saying so, where the toolchain cannot be installed.
# Usage: scripts/windows-test.sh   (as root)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
toolchain=cmake/mingw-w64-x86_64.cmake
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 googletest jq)

for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" &&
     ! apt-cache show "$p" >/dev/null 2>&1; then
    echo "windows: SKIPPED, $p cannot be installed on this machine"
    exit 0
  fi
done
scripts/install-deps.sh "${packages[@]}"

# A wine of its own inside the build folder; its first start sets it up (half a minute). The
# server stays up for the whole run, so each program starts in about a second.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEARCH=win64 LANG=C.UTF-8
mkdir -p "$WINEPREFIX"
wine=$(command -v wine64 || command -v wine)  # Debian 12's wine64 package runs through "wine"
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k || true' EXIT
wineboot --init >/dev/null 2>&1

# GoogleTest from /usr/src/googletest, built once for Windows into the build folder.
gtest="$PWD/$build/googletest"
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja --toolchain "$PWD/$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
  cmake --build "$gtest/build"
  cmake --install "$gtest/build" >/dev/null
fi

cmake -S . -B "$build" -G Ninja --toolchain "$PWD/$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DVERBATELLE_BUILD_APP=OFF -DVERBATELLE_BUILD_BENCH=OFF \
      -DGTest_DIR="$gtest/install/lib/cmake/GTest"
cmake --build "$build"

# Each test program runs once under wine, all its cases in one process (the cross-built tests
# are one CTest test a program), and GoogleTest writes what it ran into an XML report. A program
# that leaves no report never ran its cases: wine itself failed to start it, which is said, and
# that launch is tried once more. The tests that are shell scripts start the program by its path,
# which bash cannot do with a .exe, so they run after, with that path replaced by a wrapper that
# starts the program under wine. They learn that the program's command line is UTF-16, where bytes
# that are not UTF-8 cannot be passed.
tests=$(ctest --test-dir "$build" --show-only=json-v1)
scripts=$(jq -r '.tests[] | select(any((.command // [])[]; test("\\.sh$"))) | .name' <<<"$tests")
programs=$(jq -r '.tests[] | select(all((.command // [])[]; test("\\.sh$") | not)) | .name' <<<"$tests")
reports="$build/reports"

# A number from the report's <testsuites> element: count tests|failures REPORT.
count() {
  grep -m1 -o '<testsuites [^>]*' "$2" | sed -n "s/.* $1=\"\([0-9]*\)\".*/\1/p"
}

set +e
. tests/cli/check.sh  # failures=0, and check NAME EXPECTED ACTUAL
cases=0
for name in $programs; do
  for launch in 1 2; do
    rm -rf "$reports/$name"
    mkdir -p "$reports/$name"
    GTEST_OUTPUT="xml:$(winepath -w "$reports/$name")\\" \
      ctest --test-dir "$build" --output-on-failure --tests-regex "^$name\$"
    status=$?
    report=$(find "$reports/$name" -name '*.xml' | head -n 1)
    # A program that is not a GoogleTest program (a script run on the build machine) has no
    # report: its exit status says all.
    if ! jq -e --arg name "$name" '.tests[] | select(.name == $name) | .command[] | select(test("\\.exe$"))' \
         <<<"$tests" >/dev/null; then
      [ "$status" -eq 0 ] || { echo "FAIL $name"; failures=$((failures + 1)); }
      break
    fi
    if [ -n "$report" ]; then
      ran=$(count tests "$report")
      failed=$(count failures "$report")
      if [ -z "$ran" ] || [ -z "$failed" ]; then
        echo "FAIL $name: its report $report does not say how many cases ran"
        failures=$((failures + 1))
        break
      fi
      cases=$((cases + ran - failed))
      echo "== $name: $((ran - failed)) of $ran cases passed under wine"
      [ "$status" -eq 0 ] && [ "$failed" -eq 0 ] || { echo "FAIL $name"; failures=$((failures + 1)); }
      break
    fi
    if [ "$launch" -eq 1 ]; then
      echo "== $name: wine did not start the program (exit status $status, no report); once more"
    else
      echo "FAIL $name: wine did not start the program twice (exit status $status)"
      failures=$((failures + 1))
    fi
  done
done
echo "windows: $cases test cases passed under wine"

mkdir -p "$build/under-wine"
for name in $scripts; do
  mapfile -t command < <(jq -r --arg name "$name" '.tests[] | select(.name == $name) | .command[]' <<<"$tests")
  for i in "${!command[@]}"; do
    if [[ "${command[$i]}" == *.exe ]]; then
      wrapper="$build/under-wine/$(basename "${command[$i]}" .exe)"
      printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "${command[$i]}" >"$wrapper"
      chmod +x "$wrapper"
      command[$i]="$wrapper"
    fi
  done
  echo "== $name, under wine"
  # A script starts the program many times; wine now and then fails to start one (no output,
  # as the failure above shows). A script that fails is run once more, and fails only twice.
  if ! VERBATELLE_UTF16_COMMAND_LINE=1 "${command[@]}"; then
    echo "== $name failed under wine; once more, in case wine did not start the program"
    VERBATELLE_UTF16_COMMAND_LINE=1 "${command[@]}" ||
      { echo "FAIL $name under wine, twice"; failures=$((failures + 1)); }
  fi
done

# Accented verbs under wine: UTF-8 in the arguments, on standard input and output, through pipes.
cli="$build/cli/verbatelle-conjugate.exe"
contains() {  # contains NAME PART ACTUAL
  case "$3" in
    *"$2"*) ;;
    *) printf 'FAIL %s\n  expected a part: %q\n  actual:   %q\n' "$1" "$2" "$3"
       failures=$((failures + 1)) ;;
  esac
}
run() { "$wine" "$cli" "$@"; }
check "answer, accented verb" "suis" "$(run --answer être 0 0)"
check "answer, accents in and out" "préfère" "$(run --answer préférer 0 0)"
out=$(printf 'être\t2\t3\t1\r\npréférer\t2\t3\t1\npréférer\t0\n\nfinir\t0\t3\t1\n' |
      run --batch 2>"$build/batch-errors.txt")
check "batch exit status, one malformed line" "1" "$?"
check "batch, accented verbs, CRLF in, LF out" $'étions\npréférions\n\n\nfinissons' "$out"
grep -q "line 3:" "$build/batch-errors.txt"; check "batch error names line 3" "0" "$?"
run être | grep -q "^  nous étions$"; check "table, accented verb" "0" "$?"
out=$(run --judge préférer 0 0 prefere)
check "judge exit status, wrong answer" "1" "$?"
check "judge, accents in and out" $'faux\npréfère' "$(head -n 2 <<<"$out")"
contains "judge, the French diagnosis" "« préfère »" "$(sed -n 3p <<<"$out")"
check "identify, accented form" "être: imparfait, nous" "$(run --identify étions)"
contains "unknown verb, the nearest on standard error" "écrire, crier" "$(run ecrir 2>&1 >/dev/null)"
contains "a verb typed without its accents, named on standard error" "verbe « écrire »" \
  "$(run ecrire 2>&1 >/dev/null)"
# The version block that windres compiled into the program.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
strings -el "$cli" | grep -qx "$version.0"; check "version resource $version.0" "0" "$?"
if [ "$failures" -ne 0 ]; then echo "windows: $failures checks failed"; exit 1; fi
echo "windows: suites and command line pass under wine (${SECONDS} s)"

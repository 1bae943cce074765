# The checks the command-line test scripts share; sourced, never run.
# check NAME EXPECTED ACTUAL: a difference is told, both sides quoted, and counted.
# finish NAME: exits 1 with the count when any check failed, else says all passed.
failures=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
finish() {  # finish NAME
  if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$1: all checks passed"
}

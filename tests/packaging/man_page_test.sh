#!/usr/bin/env bash
# The manual page and --help name the same long options and the same tense codes, so an option
# added to the command line without its manual entry (or left in the manual after it is gone)
# fails here.
# Usage: man_page_test.sh CLI MAN_PAGE [--options-only]
# (--options-only: a program whose --help lists no tense codes.)
set -u
cli="$1"
page="$2"
options_only="${3:-}"
failures=0
help=$("$cli" --help) || { echo "FAIL --help exited with $?"; exit 1; }
# The roff source with its escapes undone: \- is a hyphen, \fB \fI \fR \fP switch fonts.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")

long_options() { grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u; }
help_options=$(long_options <<<"$help")
page_options=$(long_options <<<"$text")
while read -r option; do
  [ -n "$option" ] || continue
  echo "FAIL $option is printed by --help but missing from the manual page"
  failures=$((failures + 1))
done < <(comm -23 <(echo "$help_options") <(echo "$page_options"))
while read -r option; do
  [ -n "$option" ] || continue
  echo "FAIL $option is in the manual page but not printed by --help"
  failures=$((failures + 1))
done < <(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -n "$help_options" ] || { echo "FAIL --help prints no long option"; failures=$((failures + 1)); }

if [ "$options_only" = --options-only ]; then
  if [ "$failures" -ne 0 ]; then echo "$failures failed"; exit 1; fi
  echo "man page: matches --help"
  exit 0
fi

# "Tense codes: 0 présent, 1 passé composé, ..., 19 participe passé." in --help; one table
# row "CODE;NAME" each in the manual page.
codes=$(tr '\n' ' ' <<<"$help" | sed -e 's/.*Tense codes: //' -e 's/\. *Person codes.*//' -e 's/  */ /g')
IFS=',' read -r -a tenses <<<"$codes"
[ "${#tenses[@]}" -ge 18 ] || { echo "FAIL tense codes not found in --help: $codes"; failures=$((failures + 1)); }
for tense in "${tenses[@]}"; do
  tense=$(sed -e 's/^ *//' -e 's/ *$//' <<<"$tense")
  row="${tense%% *};${tense#* }"
  grep -qxF -- "$row" <<<"$text" || { echo "FAIL tense row missing from the manual page: $row"; failures=$((failures + 1)); }
done

if [ "$failures" -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "man page: matches --help"

#!/usr/bin/env bash
# Every request the engine can be asked about the lexicon's verbs through `--batch`: each verb x
# every tense code from -1 to 22 x every person code from -1 to 6 x both senses, one line each,
# written as the request and its answer side by side (VERB TAB TENSE TAB PERSON TAB SENSE TAB
# ANSWER). Two such files, from before and after a change of the rules, differ only where the
# change reaches: `diff` them.
#   lexicon-batch.sh VERBATELLE_CONJUGATE OUT [LEXICON]
set -euo pipefail
cli=$(realpath "$1")
out=$2
lexicon=${3:-$(dirname "$0")/../conjugator/lexicon/verbs.tsv}
requests=$(mktemp)
trap 'rm -f "$requests"' EXIT
grep -v '^#' "$lexicon" | cut -f1 | awk 'NF {
  for (s = 1; s >= 0; --s) for (t = -1; t <= 22; ++t) for (p = -1; p <= 6; ++p)
    printf "%s\t%d\t%d\t%d\n", $0, t, p, s
}' >"$requests"
"$cli" --batch <"$requests" | paste "$requests" - >"$out"
echo "$(wc -l <"$out") requests over $(grep -v '^#' "$lexicon" | grep -c .) verbs"

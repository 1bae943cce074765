#!/usr/bin/env bash
# The whole process side by side: `verbatelle-conjugate --batch` over every verb of a list x the
# simple tenses and the participles (codes 0 to 14 even, 18, 19) x every person of each, against
# `french-conjugator` (Debian package verbiste) over the same verbs, timed by hyperfine in one run.
# usage: batch-vs-french-conjugator.sh VERBATELLE_CONJUGATE VERB_LIST [RUNS]
set -euo pipefail
cli=$(realpath "$1")
verbs=$(realpath "$2")
runs=${3:-60}
for tool in hyperfine french-conjugator; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install hyperfine verbiste)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One request a line, sense 1: six persons a tense, three in the impératif, one a participle.
awk 'NF {
  for (t = 0; t <= 12; t += 2) for (p = 0; p < 6; ++p) printf "%s\t%d\t%d\t1\n", $0, t, p
  for (p = 0; p < 3; ++p) printf "%s\t14\t%d\t1\n", $0, p
  printf "%s\t18\t0\t1\n%s\t19\t0\t1\n", $0, $0
}' "$verbs" >"$work/requests.tsv"
echo "$(wc -l <"$work/requests.tsv") requests over $(grep -c . "$verbs") verbs"
hyperfine --warmup 5 --runs "$runs" --output=null \
  "$cli --batch < $work/requests.tsv" \
  "french-conjugator < $verbs"

#!/usr/bin/env bash
# verbatelle-revision driven through every request: rounds, answers judged and recorded, the count
# due, the chance; every malformed line answered with one error line while the requests go on; a
# store on disk read again by the next run; bad options.
set -u
cli="$1"
# shellcheck source=check.sh
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
T=$'\t'
# The store never lands in a real user's folder: the app's data folder is a temporary one.
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"
unset VERBATELLE_DATA_DIR

# A round, its answers, then what the model makes of them.
scope=(--tenses 0,6 --verbs aimer,finir,aller)
out=$(printf '%s\n' \
  "due${T}2027-01-04T18:00:00Z" \
  "round${T}2027-01-04T18:00:00Z${T}3" \
  "answer${T}2027-01-04T18:01:00Z${T}aimer${T}0${T}0${T}aime" \
  "answer${T}2027-01-04T18:02:00Z${T}finir${T}0${T}0${T}finit" \
  "answer${T}2027-01-04T18:03:00Z${T}aller${T}0${T}0${T}" \
  "answer${T}2027-01-04T18:04:00.5Z${T}aller${T}6${T}3${T}  irons " \
  "chance${T}2027-01-04T18:05:00Z${T}aimer${T}0${T}0" \
  "chance${T}2027-01-04T18:05:00Z${T}aimer${T}6${T}5" \
  | "$cli" --in-memory "${scope[@]}")
check "exit status, every line good" "0" "$?"
# A beginner's first forms spread over the persons of the first tense; a form never met is given
# the chance the learner's own first answers show.
check "a round, then answers, then chances" \
  "0
aimer${T}0${T}0
finir${T}0${T}1
aller${T}0${T}2
.
juste${T}-
faux${T}other-person
faux${T}-
juste${T}-
0.990000
0.365753" "$out"

# Every malformed line gets one error line, and the lines after it their replies.
bad_lines=(
  "unknown request|hello${T}2027-01-04T18:00:00Z"
  "empty line|"
  "too few fields|answer${T}2027-01-04T18:00:00Z${T}aimer${T}0${T}0"
  "too many fields|due${T}2027-01-04T18:00:00Z${T}1"
  "unknown verb|chance${T}2027-01-04T18:00:00Z${T}frobnir${T}0${T}0"
  "verb not in the scope|chance${T}2027-01-04T18:00:00Z${T}venir${T}0${T}0"
  "tense out of range|chance${T}2027-01-04T18:00:00Z${T}aimer${T}16${T}0"
  "tense not a number|chance${T}2027-01-04T18:00:00Z${T}aimer${T}x${T}0"
  "tense not in the scope|chance${T}2027-01-04T18:00:00Z${T}aimer${T}6${T}0"
  "person out of range|chance${T}2027-01-04T18:00:00Z${T}aimer${T}0${T}6"
  "person the impératif lacks|chance${T}2027-01-04T18:00:00Z${T}aimer${T}14${T}3"
  "a form the engine does not give|chance${T}2027-01-04T18:00:00Z${T}pleuvoir${T}0${T}0"
  "time with an offset|due${T}2027-01-04T19:00:00+01:00"
  "time without Z|due${T}2027-01-04T18:00:00"
  "date that does not exist|due${T}2027-02-30T18:00:00Z"
  "time not a time|due${T}tomorrow"
  "N zero|round${T}2027-01-04T18:00:00Z${T}0"
  "N negative|round${T}2027-01-04T18:00:00Z${T}-3"
  "N not a number|round${T}2027-01-04T18:00:00Z${T}many"
  "N too large|round${T}2027-01-04T18:00:00Z${T}99999999999"
)
for row in "${bad_lines[@]}"; do
  name="${row%%|*}"
  line="${row#*|}"
  out=$(printf '%s\ndue\t2027-01-04T18:00:00Z\n' "$line" |
    "$cli" --in-memory --tenses 0,2,14 --verbs aimer,finir,pleuvoir)
  status=$?
  check "$name: exit status" "1" "$status"
  check "$name: one error line, then the next reply" "2" "$(printf '%s\n' "$out" | wc -l)"
  case "$(printf '%s\n' "$out" | head -1)" in
    "error${T}"?*) ;;
    *) echo "FAIL $name: no error line: $out"; failures=$((failures + 1)) ;;
  esac
  check "$name: the next line answered" "0" "$(printf '%s\n' "$out" | tail -1)"
done

# Bytes that are not UTF-8, and a line far too long: one error line each.
out=$(printf 'answer\t2027-01-04T18:00:00Z\taimer\t0\t0\t\xff\xfe\ndue\t2027-01-04T18:00:00Z\n' |
  "$cli" --in-memory)
check "not UTF-8" "error${T}the line is not valid UTF-8
0" "$out"
out=$( (printf 'answer\t2027-01-04T18:00:00Z\taimer\t0\t0\t'; head -c 1000000 /dev/zero | tr '\0' a
  printf '\ndue\t2027-01-04T18:00:00Z\n') | "$cli" --in-memory)
check "very long line" "error${T}the line is longer than 4096 bytes
0" "$out"
check "CRLF line ends" "0" "$(printf 'due\t2027-01-04T18:00:00Z\r\n' | "$cli" --in-memory)"
check "no input" "" "$(printf '' | "$cli" --in-memory)"

# Times going backwards are refused, and change nothing: the next line goes on from the latest.
out=$(printf '%s\n' \
  "answer${T}2027-01-04T18:00:00Z${T}aimer${T}0${T}0${T}aime" \
  "answer${T}2027-01-04T17:00:00Z${T}aimer${T}0${T}0${T}aime" \
  "due${T}2027-01-03T18:00:00Z" \
  "due${T}2027-01-04T18:00:00Z" | "$cli" --in-memory "${scope[@]}")
check "times backwards" "juste${T}-
error${T}the time 2027-01-04T17:00:00Z is before 2027-01-04T18:00:00Z, the latest recorded: times may not go backwards
error${T}the time 2027-01-03T18:00:00Z is before 2027-01-04T18:00:00Z, the latest recorded: times may not go backwards
0" "$out"

# Looking ahead (due, chance) does not move time on: the next answer may come before it.
out=$(printf '%s\n' \
  "answer${T}2027-01-04T18:00:00Z${T}aimer${T}0${T}0${T}aime" \
  "due${T}2027-03-01T18:00:00Z" \
  "chance${T}2027-03-01T18:00:00Z${T}aimer${T}0${T}0" \
  "answer${T}2027-01-05T18:00:00Z${T}aimer${T}0${T}0${T}aime" \
  "chance${T}2027-01-04T19:00:00Z${T}aimer${T}0${T}0" | "$cli" --in-memory "${scope[@]}" | cut -c1-2)
check "looking ahead" "ju
1
0.
ju
er" "$out"

# A store on disk: the answers of one run are the memory of the next, and its times the earliest
# the next may give.
printf 'answer\t2027-01-04T18:00:00Z\taimer\t0\t0\taimes\n' |
  "$cli" --data-dir "$work/store" "${scope[@]}" >/dev/null
check "store written" "0" "$?"
out=$(printf '%s\n' "due${T}2027-01-04T17:00:00Z" "due${T}2027-01-05T18:00:00Z" |
  "$cli" --data-dir "$work/store" "${scope[@]}")
check "store read again" "error${T}the time 2027-01-04T17:00:00Z is before 2027-01-04T18:00:00Z, the latest recorded: times may not go backwards
1" "$out"
# Without --data-dir: the app's own data folder.
printf 'answer\t2027-01-04T18:00:00Z\taimer\t0\t0\taime\n' | "$cli" "${scope[@]}" >/dev/null
check "the app's store" "1" "$(find "$work/xdg" -name progress.sqlite | wc -l)"

# Each reply comes at once, before the next line is written.
fifo="$work/requests"
mkfifo "$fifo"
"$cli" --in-memory <"$fifo" >"$work/replies" &
pid=$!
exec 3>"$fifo"
printf 'due\t2027-01-04T18:00:00Z\n' >&3
for _ in $(seq 50); do [ -s "$work/replies" ] && break; sleep 0.1; done
check "reply flushed" "0" "$(cat "$work/replies")"
exec 3>&-
wait "$pid"

# While one run holds the store, a second one on the same folder refuses it: it would keep
# nothing.
holding="$work/holding"
mkfifo "$holding"
"$cli" --data-dir "$work/store" <"$holding" >/dev/null &
holder=$!
exec 4>"$holding"
for _ in $(seq 100); do [ -s "$work/store/progress.lock" ] && break; sleep 0.1; done
err=$(printf 'due\t2027-01-05T18:00:00Z\n' | "$cli" --data-dir "$work/store" 2>&1 >/dev/null)
check "second copy: exit status" "1" "$?"
case "$err" in verbatelle-revision:\ ?*) ;; *) echo "FAIL second copy: no message: $err"; failures=$((failures + 1)) ;; esac
exec 4>&-
wait "$holder"

# A thousand lines put together from good and bad pieces, the same every run, times mostly moving
# on: each line gets exactly one reply (a round's forms then its "."), each reply of a known shape,
# and the session ends with status 0 or 1, never a crash.
RANDOM=2026
# pick PIECE...: one of them in $piece (no subshell, so that each pick moves RANDOM on).
pick() { local n=$((RANDOM % $# + 1)); piece=${!n}; }
requests=(round round answer answer answer answer answer answer due chance chance "" roundx ANSWER)
bad_times=(2026-12-31T23:59:59Z 2027-13-40T99:99:99Z 2027-01-04 "" x 2027-01-04T18:00:00+01:00
  2027-01-04T18:00:00.Z 2027-02-30T12:00:00Z)
verbs=(aimer finir aller aimer finir aller aimer finir aller être Aimer frobnir "" "aimer ")
tenses=(0 6 0 6 0 6 0 6 8 15 16 -1 a "" 00 2147483648)
persons=(0 1 2 3 4 5 0 1 2 3 4 5 6 -1 x "")
typed=(aime aimes finis finit "" "  vais " va ira irons aimerai finirons "$(printf 'a%.0s' {1..300})"
  "é" "il aime")
counts=(1 3 20 20 0 1001 x "" -5)
fuzz="$work/fuzz.txt"
: >"$fuzz"
for minute in $(seq 1000); do
  printf -v time '2027-01-%02dT%02d:%02d:00Z' $((4 + minute / 100)) $((minute % 100 / 5)) \
    $((minute % 5 * 10))
  [ $((RANDOM % 8)) -eq 0 ] && pick "${bad_times[@]}" && time=$piece
  pick "${requests[@]}"
  request=$piece shape=$piece
  [ $((RANDOM % 7)) -eq 0 ] && pick "${requests[@]}" && shape=$piece
  line="$request$T$time"
  case "$shape" in
    round) pick "${counts[@]}" && line+="$T$piece" ;;
    answer | chance)
      pick "${verbs[@]}" && line+="$T$piece"
      pick "${tenses[@]}" && line+="$T$piece"
      pick "${persons[@]}" && line+="$T$piece"
      [ "$shape" = answer ] && pick "${typed[@]}" && line+="$T$piece" ;;
  esac
  printf '%s\n' "$line" >>"$fuzz"
done
"$cli" --in-memory "${scope[@]}" <"$fuzz" >"$work/fuzz-replies.txt" 2>/dev/null
status=$?
case "$status" in 0 | 1) ;; *) echo "FAIL mixed lines: exit status $status"; failures=$((failures + 1)) ;; esac
replies=$(awk -F'\t' '
  /^error\t./ || /^(juste|faux)\t[^\t]+$/ || /^[0-9]+$/ || /^[01]\.[0-9][0-9][0-9][0-9][0-9][0-9]$/ { n++; next }
  /^\.$/ { n++; next }
  NF == 3 && $2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]$/ { next }
  { print "odd reply: " $0 > "/dev/stderr"; bad++ }
  END { print n + 0, bad + 0 }' "$work/fuzz-replies.txt")
check "mixed lines: one good reply each" "1000 0" "$replies"

# Bad options: usage on stderr, exit 2.
for options in "--tenses 0,99" "--tenses 0,,2" "--tenses 0,0" "--verbs frobnir" "--verbs" \
  "--data-dir" "--data-dir=" "--in-memory --data-dir $work/x" "--bogus"; do
  # shellcheck disable=SC2086
  err=$("$cli" $options </dev/null 2>&1 >/dev/null)
  status=$?
  check "bad options $options: exit" "2" "$status"
  case "$err" in *Usage:*) ;; *) echo "FAIL bad options $options: no usage"; failures=$((failures + 1)) ;; esac
done
check "help" "0" "$("$cli" --help >/dev/null; echo $?)"

finish verbatelle-revision

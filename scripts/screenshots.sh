#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real program on a virtual X display, and measures
# start-up time and resident memory on the way.
#
#   scripts/screenshots.sh [--scale FACTOR] [path/to/verbatelle] [output directory]
#
# --scale runs the program with QT_SCALE_FACTOR set, as on a display scaled to 150 % or 200 %,
# and names the pictures after the factor (question-200.png for 2).
# Needs the Debian packages xvfb, xdotool and imagemagick (for import and convert).
# The program runs on a fixed seed (VERBATELLE_SEED), so every quiz asks the same questions:
# "faire" for nous, then "décevoir" for ils, "suffire" for tu, "correspondre" for ils,
# "montrer" for vous. The wrong answers typed below are the slips the correction explains.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
scale=1
if [ "${1:-}" = "--scale" ]; then
  scale="${2:?--scale needs a factor, such as 1.5 or 2}"
  shift 2
fi
suffix=""
if [ "$scale" != 1 ]; then
  suffix="-$(awk -v f="$scale" 'BEGIN { printf "%d", f * 100 + 0.5 }')"
  export QT_SCALE_FACTOR="$scale"
fi
app="${1:-$here/build/ui/verbatelle}"
out="${2:-$here/docs}"
[ -x "$app" ] || { echo "no program at $app (build with -DVERBATELLE_BUILD_APP=ON)" >&2; exit 2; }
mkdir -p "$out"

# The program keeps its answers in a folder of its own for the run, never the user's.
data_dir="$(mktemp -d)"
export VERBATELLE_DATA_DIR="$data_dir"

# Xvfb picks a free display and writes its number once it accepts clients.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 2000x1400x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
finish() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
  rm -rf "$data_dir"
}
trap finish EXIT
for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")" QT_QPA_PLATFORM=xcb VERBATELLE_SEED=18

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The program's windows on screen, all captioned "Verbatelle": start, quiz, message box.
visible_windows() { xdotool search --onlyvisible --name '^Verbatelle$' 2>/dev/null | wc -l; }
wait_windows() {
  for _ in $(seq 400); do [ "$(visible_windows)" -eq "$1" ] && { sleep 0.3; return 0; }; sleep 0.025; done
  echo "expected $1 windows, saw $(visible_windows)" >&2; return 1
}
# The program's window that is not the one given: the start screen first, then the quiz screen
# (the sizes in pixels change with the scale factor, the order does not).
window_besides() {
  for id in $(xdotool search --onlyvisible --name '^Verbatelle$'); do
    [ "$id" != "${1:-}" ] && { echo "$id"; return 0; }
  done
  return 0
}
shoot() {  # shoot FILE WINDOW: the screen, cropped to that window; FILE gets the factor's suffix
  local file="${1%.png}$suffix.png"
  eval "$(xdotool getwindowgeometry --shell "$2")"
  import -window root "$out/.screen.png"
  convert "$out/.screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$file"
  rm -f "$out/.screen.png"
  echo "wrote $out/$file"
}
scaled() { awk -v v="$1" -v f="$scale" 'BEGIN { printf "%d", v * f + 0.5 }'; }

started=$(now_ms)
"$app" &
app_pid=$!
for _ in $(seq 2000); do
  [ "$(visible_windows)" -ge 1 ] && break
  kill -0 "$app_pid" 2>/dev/null || { echo "the program ended at start-up" >&2; exit 1; }
  sleep 0.005
done
shown=$(now_ms)
echo "start-up: $((shown - started)) ms from launch to the start screen on screen"
wait_windows 1
start_window=$(window_besides)

# wait_titled TITLE WHAT: the window titled TITLE, once it is on screen, in $titled; the script
# stops with "WHAT did not open" when it does not come.
wait_titled() {
  titled=""
  for _ in $(seq 400); do
    titled=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$titled" ] && { sleep 0.3; return 0; }
    sleep 0.025
  done
  echo "$2 did not open" >&2
  exit 1
}

# « Mes progrès », its button in the middle column: its window once it is on screen.
open_progress() {
  xdotool mousemove --window "$start_window" "$(scaled 336)" "$(scaled 308)" click 1
  wait_titled 'Verbatelle — mes progrès' '« Mes progrès »'
  progress_window=$titled
}
# A first start: nothing kept yet.
open_progress
shoot progress-empty.png "$progress_window"
xdotool key Escape
wait_windows 1

# OK on the start screen (the first tense, the présent, is selected).
xdotool mousemove --window "$start_window" "$(scaled 488)" "$(scaled 372)" click 1
wait_windows 2
quiz_window=$(window_besides "$start_window")
shoot question.png "$quiz_window"

# A message box ("Verbatelle" or "Erreur"): neither screen, and not the box given.
box_window() {
  for id in $(xdotool search --onlyvisible --name '^(Verbatelle|Erreur)$' 2>/dev/null); do
    if [ "$id" != "$start_window" ] && [ "$id" != "$quiz_window" ] && [ "$id" != "${1:-}" ]; then
      echo "$id"
      return 0
    fi
  done
  return 0
}
wait_box() {  # wait_box [OLD_BOX]: until a box other than OLD_BOX is on screen
  for _ in $(seq 400); do box=$(box_window "${1:-}"); [ -n "$box" ] && { sleep 0.3; return 0; }; sleep 0.025; done
  echo "no message box came up" >&2; return 1
}

# Enter with the answer box empty: the error box.
xdotool key Return
wait_box
shoot error.png "$quiz_window"
xdotool key Return
wait_windows 2

# Twenty wrong answers: the first two corrections and the final score are kept. The first
# is the vous form typed for nous: the correction says so and places it in the table.
for question in $(seq 20); do
  if [ "$question" -eq 1 ]; then xdotool type --delay 20 "faites"; else xdotool type --delay 20 "zzz"; fi
  xdotool key Return
  wait_box
  [ "$question" -eq 1 ] && shoot correction.png "$quiz_window"
  [ "$question" -eq 2 ] && shoot faux.png "$quiz_window"
  if [ "$question" -eq 20 ]; then
    faux_box=$box
    xdotool key Return
    wait_box "$faux_box"   # "Fini !" follows the last correction
    shoot final-score.png "$quiz_window"
  fi
  xdotool key Return
  [ "$question" -lt 20 ] && wait_windows 2
done
wait_windows 1
echo "resident memory after one quiz: $(awk '/VmRSS/ {print $2, $3}' "/proc/$app_pid/status")"

# A second quiz, the same questions: three slips, one right answer, one pass (Ctrl+Enter),
# then Escape and « Oui »: the four misses wait on the start screen.
xdotool mousemove --window "$start_window" "$(scaled 488)" "$(scaled 372)" click 1
wait_windows 2
for typed in "faites" "décoivent" "suffit" "correspondent" ""; do
  if [ -n "$typed" ]; then
    xdotool type --delay 20 "$typed"
    xdotool key Return
  else
    xdotool key ctrl+Return
  fi
  wait_box
  xdotool key Return
  wait_windows 2
done
xdotool key Escape
wait_box
shoot leave.png "$quiz_window"
xdotool key Left Return   # from « Non », the default, to « Oui »
wait_windows 1
shoot start-review.png "$start_window"

# The review: its button sits under the picture.
xdotool mousemove --window "$start_window" "$(scaled 492)" "$(scaled 308)" click 1
wait_titled 'Verbatelle — mes erreurs' 'the review'
review_window=$titled
shoot review.png "$review_window"
xdotool key Escape
wait_windows 1

# « Choisir mon entraînement… », in the column of the learner's entries.
xdotool mousemove --window "$start_window" "$(scaled 336)" "$(scaled 236)" click 1
wait_titled 'Verbatelle — choisir mon entraînement' 'the plan window'
plan_window=$titled
shoot plan-window.png "$plan_window"
xdotool key Escape
wait_windows 1

# « Dans des phrases »: a sentence asked and its correction, as the screen test draws them.
sentence_pictures="$(dirname "$app")/../tests/ui/sentences_ui_tests"
if [ -z "$suffix" ] && [ -x "$sentence_pictures" ]; then
  VERBATELLE_SCREENSHOTS="$out" "$sentence_pictures" screenshots >/dev/null
fi

# The start screen and « Mes progrès » over a month of practice, right and wrong answers mixed,
# both from one store: the screen test writes a learner's month of answers and plan into a folder,
# and the program, started again on that folder, shows them in both windows.
tests_dir="$(dirname "$app")/../tests/ui"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
practice_dir="$data_dir/month"
mkdir -p "$practice_dir"
VERBATELLE_PRACTICE_DIR="$practice_dir" QT_QPA_PLATFORM=offscreen \
  "$tests_dir/progress_window_ui_tests" WritesAMonthOfPractice >/dev/null
VERBATELLE_DATA_DIR="$practice_dir" "$app" &
app_pid=$!
wait_windows 1
start_window=$(window_besides)
sleep 1  # « Ma révision (n) »: its count once the learner's memory is read
shoot start-screen.png "$start_window"
open_progress
# Scaled up, as on a 1280 × 800 screen: the parts scroll inside.
if [ -n "$suffix" ]; then
  xdotool windowsize "$progress_window" 1280 760
  sleep 0.5
fi
# The keyboard starts on the map: the futur simple's je (the third tense of the plan), chosen,
# lists its answers.
xdotool key Down Down Return
sleep 0.3
shoot progress.png "$progress_window"
xdotool key Escape
wait_windows 1

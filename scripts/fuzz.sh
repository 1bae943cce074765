#!/usr/bin/env bash
# Builds the libFuzzer targets (the engine, the batch reader, the judging and diagnosis) with
# clang (AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz, replays the committed
# seeds and past findings, then fuzzes each target for a bounded time, the targets side by side.
# Any crash, sanitizer report, broken invariant, timeout or memory blow-up fails the run; the input
# that caused it is left in build-fuzz/findings/ — commit it under fuzz/regressions/<target>/ once
# the fault is fixed, so that every later run replays it.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVERBATELLE_FUZZ=ON -DVERBATELLE_BUILD_APP=OFF \
      -DVERBATELLE_BUILD_TESTS=OFF -DVERBATELLE_BUILD_BENCH=OFF
cmake --build "$build" --target conjugate_fuzzer batch_fuzzer judge_fuzzer

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"

run() {  # run TARGET MAX_LEN [extra libFuzzer flags...]
  local target="$1" max_len="$2"
  shift 2
  local fuzzer="$build/fuzz/${target}_fuzzer"
  local seeds="fuzz/seeds/$target" regressions="fuzz/regressions/$target"
  local corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$regressions"
  echo "== $target: replaying the seeds and past findings"
  "$fuzzer" -runs=0 -max_len="$max_len" "$@" "$seeds" "$regressions"
  echo "== $target: fuzzing for ${seconds}s"
  # The first folder receives the inputs that reach new code; the committed ones stay as they are.
  # The fuzzer's running log goes to a file; its closing figures, or the finding, are printed.
  local log="$build/$target.log"
  if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
               -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$@" \
               "$corpus" "$seeds" "$regressions" >"$log" 2>&1; then
    grep -E '^(#[0-9]+\s+DONE|Done [0-9]+ runs|stat::)' "$log" || tail -n 5 "$log"
  else
    tail -n 80 "$log"
    echo "fuzz: $target found a fault; the input is in $build/findings/"
    return 1
  fi
}

# The targets fuzz side by side, as many at a time as there are processors, each for its full
# time; what each printed is shown whole, in this order, once all are done.
targets=("conjugate 512 -dict=fuzz/conjugate.dict" "batch 4096" "judge 4096 -dict=fuzz/judge.dict")
slots=$(nproc)
for spec in "${targets[@]}"; do
  read -r -a arguments <<<"$spec"
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
  (
    status=0
    run "${arguments[@]}" >"$build/${arguments[0]}.out" 2>&1 || status=$?
    echo "$status" >"$build/${arguments[0]}.status"
  ) &
done
wait
failed=0
for spec in "${targets[@]}"; do
  target="${spec%% *}"
  cat "$build/$target.out"
  [ "$(cat "$build/$target.status" 2>/dev/null)" = 0 ] || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: no findings"

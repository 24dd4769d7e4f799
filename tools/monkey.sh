#!/usr/bin/env bash
# The monkey matrix: the driver's monkey (random presses, gestures, keys and typing) for SECONDS
# of game time in every scene of the game, on every kind of save: fresh, mid-career, finished
# (tests/monkey/*.play) and the hostile ones that tools/monkey_saves.sh writes. A run fails on a
# crash, a sanitizer report, an error the game logs, a scene with nothing to press for too long,
# or a hang: more processor seconds than the game seconds it plays, plus 30 for the start (the
# driver runs many times faster than real time), or no end within MONKEY_TIME_LIMIT wall seconds
# (a wait that uses no processor). Each save is written by the driver once and read from disk by
# the game at the start of every run that uses it.
#
# tools/monkey.sh BUILD_DIR SECONDS [ROUNDS] [JOBS]
#   ROUNDS  how many times the whole matrix runs, each round with other seeds (default 1)
#   JOBS    runs at once (default: the number of cores)
# Environment: MONKEY_TIME_LIMIT, the wall seconds one run may take (default 900); MONKEY_OUT,
# the folder of saves, logs and failed runs (default BUILD_DIR/monkey; emptied first);
# MONKEY_SALT, any text that gives every run other seeds.
# A failed run keeps its folder under runs/ there (script, log, save) and prints how to run it
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?usage: tools/monkey.sh BUILD_DIR SECONDS [ROUNDS] [JOBS]}")
seconds=${2:?usage: tools/monkey.sh BUILD_DIR SECONDS [ROUNDS] [JOBS]}
rounds=${3:-1}
jobs=${4:-$(nproc)}
playtest=$build/playtest
out=${MONKEY_OUT:-$build/monkey}
export SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

rm -rf "$out"
mkdir -p "$out/kinds" "$out/saves" "$out/runs"
cp tests/monkey/*.play "$out/kinds/"
tools/monkey_saves.sh "$out/kinds"
for script in "$out"/kinds/*.play; do
  kind=$(basename "$script" .play)
  if ! "$playtest" --save "$out/saves/$kind" "$script" >"$out/saves/$kind.log" 2>&1; then
    echo "monkey: writing the $kind save failed:"
    tail -n 20 "$out/saves/$kind.log"
    exit 1
  fi
done
scenes=$(echo scenes | "$playtest" - 2>"$out/scenes.log")
[ -n "$scenes" ] || {
  echo "monkey: the driver listed no scenes:"
  cat "$out/scenes.log"
  exit 1
}

run_one() {
  local round=$1 scene=$2 kind=$3
  local dir="$out/runs/$round.$scene.$kind"
  local seed=$(($(printf '%s' "${MONKEY_SALT:-}$round $scene $kind" | cksum | cut -d' ' -f1) % 1000000 + 1))
  mkdir -p "$dir"
  cp -r "$out/saves/$kind" "$dir/save"
  printf 'open %s\nmonkey %s\n' "$scene" "$seconds" >"$dir/script.play"
  local started=$SECONDS status=0
  (
    ulimit -t $((30 + ${seconds%.*}))
    exec timeout -k 10 "${MONKEY_TIME_LIMIT:-900}" "$playtest" --save "$dir/save" --seed "$seed" \
      "$dir/script.play"
  ) >"$dir/log" 2>&1 || status=$?
  if [ "$status" = 0 ]; then
    echo "ok $scene $kind $((SECONDS - started))s $(grep -o 'visited.*' "$dir/log" || true)"
    rm -rf "$dir"
  else
    local why="exit status $status"
    [ "$status" = 124 ] && why="no end within ${MONKEY_TIME_LIMIT:-900} s (a hang?)"
    [ "$status" = 152 ] && why="more than $((30 + ${seconds%.*})) processor seconds (a hang?)"
    # One write, so that the lines of runs in parallel do not mix.
    printf '%s\n' "FAILED $scene on the $kind save, seed $seed: $why
$(grep -m 12 -E 'line [0-9]+:|ERROR|runtime error|SUMMARY|#[0-9] ' "$dir/log" | sed 's/^/    /')
    again: rm -rf /tmp/save && cp -r $out/saves/$kind /tmp/save && $playtest --save /tmp/save --seed $seed $dir/script.play"
  fi
}
export -f run_one
export out seconds playtest

started=$SECONDS
for round in $(seq 1 "$rounds"); do
  for scene in $scenes; do
    for script in "$out"/kinds/*.play; do echo "$round $scene $(basename "$script" .play)"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_one $0 $1 $2' >"$out/results.txt"

runs=$(grep -c -E "^(ok|FAILED) " "$out/results.txt" || true)
failed=$(grep -c '^FAILED' "$out/results.txt" || true)
kinds=$(ls "$out/kinds" | wc -l)
echo "monkey: $(wc -w <<<"$scenes") scenes x $kinds saves x $rounds round(s) = $runs runs of" \
  "$seconds s (game time $(awk -v r="$runs" -v s="$seconds" 'BEGIN{printf "%.2f", r*s/3600}') h)" \
  "in $((SECONDS - started)) s; $failed failed"
if [ "$failed" != 0 ]; then
  awk '/^FAILED/ { p = 1 } /^ok / { p = 0 } p' "$out/results.txt"
  exit 1
fi

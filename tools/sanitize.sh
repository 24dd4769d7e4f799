#!/usr/bin/env bash
# The game under the address, undefined-behaviour and leak sanitizers: every journey, the monkey
# in every scene on every kind of save (tools/monkey.sh) and a short, seeded round of the input
# fuzzer. Builds its own tree, build-asan, with the baked art of ./build (run ./check first).
# Any report halts the run that made it, and the script fails.
#
# tools/sanitize.sh [MONKEY_SECONDS]   (default 20 game seconds per scene and save)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=build-asan
[ -d build/res ] || {
  echo "sanitize: no baked art in build/res; run ./check first"
  exit 1
}
if [ ! -f $dir/build.ninja ]; then
  cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DBAKE_ART=OFF \
    -DBAKED_DIR="$PWD/build/res" >/dev/null
fi
cmake --build $dir --target playtest fuzz_inputs

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cores=$(nproc)
half=$(((cores + 1) / 2))
started=$SECONDS

# The journeys and the monkey share the machine: the longest journeys take minutes on one core.
journeys_log=$(mktemp)
trap 'rm -f "$journeys_log"' EXIT
ctest --test-dir $dir -R '^journey\.' -j "$half" --timeout 900 --output-on-failure \
  >"$journeys_log" 2>&1 &
journeys=$!
monkey_status=0
tools/monkey.sh $dir "$seconds" 1 "$((cores - half > 0 ? cores - half : 1))" || monkey_status=$?
journeys_status=0
wait $journeys || journeys_status=$?
if [ "$journeys_status" != 0 ]; then
  echo "sanitize: journeys failed:"
  cat "$journeys_log"
else
  grep -E 'tests passed' "$journeys_log" | sed 's/^/sanitize: journeys: /'
fi

fuzz_status=0
$dir/fuzz_inputs --assets assets --baked build/res --inputs 300 --seed 1 --out $dir ||
  fuzz_status=$?
echo "sanitize: done in $((SECONDS - started)) s"
[ "$journeys_status" = 0 ] && [ "$monkey_status" = 0 ] && [ "$fuzz_status" = 0 ]

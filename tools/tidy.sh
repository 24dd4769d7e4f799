#!/usr/bin/env bash
# clang-tidy over our own sources with the checked-in .clang-tidy; fails on any warning or
# error. Reads the compile commands of a configured build (the default preset writes them).
#
# tools/tidy.sh [BUILD_DIR]   (default ./build, or $BUILD; configure it first)
# Environment: TIDY_JOBS, files checked at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-${BUILD:-./build}}")
jobs=${TIDY_JOBS:-$(nproc)}
[ -f "$build/compile_commands.json" ] || {
  echo "tidy: no compile_commands.json in $build; configure it with CMAKE_EXPORT_COMPILE_COMMANDS=ON"
  exit 1
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
started=$SECONDS
status=0
# Only the files under these folders; the build tree's own sources are left out.
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$PWD/(src|tools|art|bench|tests)/" >"$log" 2>&1 ||
  status=$?
# The same finding in a header shows once for every file that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' |
  sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy: $(echo "$findings" | wc -l) findings"
  status=1
elif [ "$status" != 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | tail -n 40
fi
echo "tidy: done in $((SECONDS - started)) s"
exit "$status"

#!/usr/bin/env bash
# Starts the real game in a virtual display, waits for the main menu, opens the options with
# real clicks, switches the fight camera and checks that the save holds the change.
# Usage: tools/window_smoke.sh [GAME]  GAME is the game's executable, the build's by default
# (e.g. an installed <prefix>/bin/fighter). It is started from / so that it finds its data on
# its own, not through the folder it was started in.
set -euo pipefail
game_bin=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."
game_bin=${game_bin:-$(realpath "${BUILD:-./build}/fighter")}
save=$(mktemp -d)
log=$(mktemp)
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$save" "$log"
}
trap cleanup EXIT
# A returning player: the first-start welcome would otherwise cover the menu.
echo "set int FirstTime 1" | ${BUILD:-./build}/playtest --save "$save" - >/dev/null 2>&1
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
(cd / && exec "$game_bin" --save "$save" --size 1280x720) >"$log" 2>&1 &
game=$!
for _ in $(seq 1 100); do grep -q "scene MainMenu" "$log" && break; sleep 0.1; done
grep -q "scene MainMenu" "$log" || { cat "$log"; echo "the main menu never opened"; exit 1; }
grep "^data: " "$log" || true  # where the game found its data
sleep 1
win=$(xdotool search --sync --pid "$game" | head -n 1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
click 1113 654  # options (bottom right row)
click 915 432   # the fight camera's ">"
click 640 529   # accept
kill "$game"
wait "$game" 2>/dev/null || true
game=""
value=$(sqlite3 "$save/save.db" "select value from saved_keys where key='CamView'")
echo "CamView after the clicks: $value"
[ "$value" = "1" ] || { cat "$log"; echo "the clicks did not reach the save"; exit 1; }

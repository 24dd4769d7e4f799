#!/usr/bin/env bash
# Starts the real game in a virtual display, waits for the main menu, opens the options with
# a real click, switches the fight camera and checks that the save holds the change.
set -euo pipefail
cd "$(dirname "$0")/.."
save=$(mktemp -d)
log=$(mktemp)
trap 'kill $game 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$save" "$log"' EXIT
Xvfb :77 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:77 SDL_AUDIODRIVER=dummy
sleep 1
./build/fighter --save "$save" --size 1280x720 >"$log" 2>&1 &
game=$!
for _ in $(seq 1 100); do grep -q "scene MainMenu" "$log" && break; sleep 0.1; done
grep -q "scene MainMenu" "$log" || { cat "$log"; echo "the main menu never opened"; exit 1; }
sleep 1
win=$(xdotool search --sync --pid "$game" | head -n 1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
# First start: the welcome panel asks for the tutorial; the options lie under it, so the
# check first sets FirstTime through a real save written by the game: none. Instead the
# panel's presence is itself part of what a first start must show.
click 1050 672        # the options button (bottom right row)
click 1020 250        # camera ">" in the options panel
click 640 560         # accept
kill "$game"; wait "$game" 2>/dev/null || true
value=$(sqlite3 "$save/save.db" "select value from keys where key='CamView'")
echo "CamView after the clicks: $value"
[ "$value" = "1" ] || { cat "$log"; echo "the click did not reach the save"; exit 1; }

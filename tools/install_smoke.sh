#!/usr/bin/env bash
# Installs the built game into a fresh temporary prefix, checks that the menu entry, the icons
# and the licence notes are there, then plays the window check against the installed game
# (started from /, so it must find its data beside its own executable).
# Usage: tools/install_smoke.sh [BUILD_DIR]   (default ./build; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD:-./build}}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check: $*"; exit 1; }
for f in bin/fighter share/martial-fighter/assets/roster.json \
         share/martial-fighter/res/Models/Fighter.gltf share/martial-fighter/res/Desktop/Icon64.png \
         share/applications/martial-fighter.desktop share/doc/martial-fighter/third_party.txt \
         share/icons/hicolor/{64x64,128x128,256x256}/apps/martial-fighter.png; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
entry=$prefix/share/applications/martial-fighter.desktop
grep -qx "Exec=$prefix/bin/fighter" "$entry" || fail "the menu entry does not start the installed game"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
out=$(BUILD=$build ./tools/window_smoke.sh "$prefix/bin/fighter") || { echo "$out"; exit 1; }
echo "$out"
# The game names the data it found: it must be the installed copy, not the build tree's.
echo "$out" | grep -q "^data: $prefix/share/martial-fighter/assets and " ||
  fail "the installed game did not read its installed data"
echo "the installed game ran from $prefix"

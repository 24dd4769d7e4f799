#!/usr/bin/env bash
# No header of ours pulls in a heavy library header (SDL, GL, Bullet, SQLite, JSON, glTF, curl,
# OpenSSL, FluidSynth, Cairo, FreeType): they stay in the .cpp files, so a change to one rebuilds
# little and the interfaces read plainly. (The layers' include direction is kept by the build:
# each layer compiles against its own include root.) Fails with every line that breaks it.
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rnE '#include [<"](SDL|GLES|EGL|GL/|bullet|btBullet|sqlite3|nlohmann|tiny_gltf|curl|openssl|fluidsynth|cairo|ft2build|freetype)' \
  src --include='*.h' || true)
if [ -n "$hits" ]; then
  echo "a header of ours includes a heavy library header (keep it in the .cpp):" >&2
  echo "$hits" >&2
  exit 1
fi

#!/usr/bin/env bash
# The code's layers include one way only: platform (the engine) knows nothing of the game,
# the behaviours (fight, fighter, career, services) know nothing of the scenes, and no header
# of ours pulls in a heavy library header. Fails with every line that breaks a rule.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
forbid() { # folder, include pattern, what the rule is
  local hits
  hits=$(grep -rnE "$2" "$1" --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    echo "layers: $3" >&2
    echo "$hits" >&2
    status=1
  fi
}
forbid src/platform '#include "(fight|fighter|career|services|scenes)/' \
  "the engine layer includes the game"
for folder in fight fighter career services; do
  forbid "src/$folder" '#include "scenes/' "a behaviour includes a scene builder"
done
forbid art '#include "(fight|fighter|career|services|scenes)/' "the bake includes the game"
hits=$(grep -rnE '#include [<"](SDL|GLES|EGL|GL/|bullet|btBullet|sqlite3|nlohmann|tiny_gltf|curl|openssl|fluidsynth|cairo|ft2build|freetype)' \
  src --include='*.h' || true)
if [ -n "$hits" ]; then
  echo "layers: a header of ours includes a heavy library header (keep it in the .cpp)" >&2
  echo "$hits" >&2
  status=1
fi
exit $status

#!/usr/bin/env bash
# The engine includes nothing but itself, the platform only the engine too, and the game nothing of the app or the tools.
set -euo pipefail
cd "$(dirname "$0")/../src"

strays=$(
  grep -rn '#include "' engine | grep -v '#include "engine/' || true
  grep -rn '#include "' platform | grep -vE '#include "(engine|platform)/' || true
  grep -rnE '#include "(app|drive)/' --exclude-dir=app . || true
)
[ -z "$strays" ] || { echo "$strays"; exit 1; }

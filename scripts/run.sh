#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [[ ! -x build/app/wavelon ]]; then
  echo "The player window is not built yet; the logic core and its tests are." >&2
  exit 1
fi
exec build/app/wavelon

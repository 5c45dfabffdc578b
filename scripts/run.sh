#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player with the given arguments
# (relative paths are taken from where this was called).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(cd "$root" && scripts/setup.sh && scripts/build.sh)
exec "$root/build/app/wavelon" "$@"

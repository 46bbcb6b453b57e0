#!/usr/bin/env bash
# Installs what is missing, builds the designer and opens it, optionally with a project file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
args=()
for a in "$@"; do
    # Resolve a project named relative to where the command was run.
    if [ -e "$a" ]; then args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")"); else args+=("$a"); fi
done
cd "$here"
bash scripts/deps.sh
build=${TICKORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tickora
exec "$build/workspace/tickora" "${args[@]}"

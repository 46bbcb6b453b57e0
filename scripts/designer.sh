#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds the designer and opens it,
# optionally with a project file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
args=()
for a in "$@"; do
    # Resolve a project named relative to where the command was run.
    if [ -e "$a" ]; then args+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")"); else args+=("$a"); fi
done
cd "$here"
bash scripts/deps.sh run
build=${TICKORA_BUILD_DIR:-build}
# The test suite and the benchmarks need the test tools; scripts/test.sh turns them back on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF
cmake --build "$build" --target tickora
exec "$build/workspace/tickora" "${args[@]}"

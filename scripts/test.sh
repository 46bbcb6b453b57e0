#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# TICKORA_SANITIZE=1 builds with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${TICKORA_BUILD_DIR:-build}
sanitize=OFF
[ "${TICKORA_SANITIZE:-0}" = "1" ] && sanitize=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTICKORA_SANITIZE=$sanitize
cmake --build "$build"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"

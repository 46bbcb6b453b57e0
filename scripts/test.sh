#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# TICKORA_SANITIZE=1 builds with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
# Unformatted C++ fails the run before anything is built.
bash scripts/check_format.sh
build=${TICKORA_BUILD_DIR:-build}
# Named every time: the designer's command turns tests and benchmarks off in a shared build folder.
options=(-DTICKORA_SANITIZE=OFF -DTICKORA_BUILD_TESTS=ON -DTICKORA_BUILD_BENCH=ON)
if [ "${TICKORA_SANITIZE:-0}" = "1" ]; then
    # Benchmarks measure nothing under the sanitizers; every report ends the test that made it.
    options=(-DTICKORA_SANITIZE=ON -DTICKORA_BUILD_TESTS=ON -DTICKORA_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=0:detect_leaks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$build"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each once over the
# test fixtures and for a short fixed-seed run, so a target that no longer compiles or crashes on a known input fails the run.
#   scripts/fuzz.sh [BUILD]   (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTICKORA_BUILD_FUZZ=ON -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF \
    -DTICKORA_BUILD_WORKSPACE=OFF >/dev/null
cmake --build "$build" --target fuzz_load_project fuzz_au_file
mapfile -t projects < <(find tests/data -name '*.tkr' | sort)
mapfile -t sounds < <(find tests/data -name '*.au' | sort)
"$build/fuzz/fuzz_load_project" -rss_limit_mb=2048 "${projects[@]}"
if [ ${#sounds[@]} -gt 0 ]; then
    "$build/fuzz/fuzz_au_file" -rss_limit_mb=2048 "${sounds[@]}"
fi
# A short fixed-seed run of each, so the run is the same every time.
"$build/fuzz/fuzz_load_project" -seed=1 -runs=2000 -rss_limit_mb=2048
"$build/fuzz/fuzz_au_file" -seed=1 -runs=2000 -rss_limit_mb=2048

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder, runs each once over the test
# fixtures (a target that no longer compiles or crashes on a known input fails the run), then
# fuzzes each for FUZZ_SECONDS (default 60) seeded with every fixture. A crash leaves its input in
# the build folder's fuzz-findings/ and fails the run.
#   scripts/fuzz.sh [BUILD]   (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTICKORA_BUILD_FUZZ=ON -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF \
    -DTICKORA_BUILD_WORKSPACE=OFF >/dev/null
cmake --build "$build" --target fuzz_load_project fuzz_pipeline fuzz_au_file
mapfile -t projects < <(find tests/data -name '*.tkr' | sort)
mapfile -t sounds < <(find tests/data -name '*.au' | sort)
"$build/fuzz/fuzz_load_project" -rss_limit_mb=2048 "${projects[@]}"
"$build/fuzz/fuzz_pipeline" -rss_limit_mb=2048 "${projects[@]}"
if [ ${#sounds[@]} -gt 0 ]; then
    "$build/fuzz/fuzz_au_file" -rss_limit_mb=2048 "${sounds[@]}"
fi

findings="$build/fuzz-findings"
mkdir -p "$findings"
run() {
    local target=$1
    shift
    local corpus
    corpus=$(mktemp -d)
    # The fixtures are the seeds; new inputs go to a scratch corpus that is thrown away.
    "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" "$corpus" "$@" \
        2>"$findings/$target.log" || { tail -n 40 "$findings/$target.log" >&2; rm -rf "$corpus"; return 1; }
    grep -E "^#[0-9]+ +DONE" "$findings/$target.log" | sed "s/^/$target: /"
    rm -rf "$corpus"
}
run fuzz_load_project tests/data/project tests/data/golden
run fuzz_pipeline tests/data/project tests/data/golden
run fuzz_au_file

#!/usr/bin/env bash
# Makes the Debian package (.deb) and checks it with lintian. The build (build-deb/, or
# TICKORA_BUILD_DIR) compiles and links with Debian's flags from dpkg-buildflags, which the
# CMake configuration reads itself, with the optimisation the test suite runs.
# Usage: package.sh [OUTPUT_DIR]     (default: the build folder's packages/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
command -v dpkg-buildflags >/dev/null || { echo "package.sh: dpkg-buildflags is missing" >&2; exit 1; }
build=${TICKORA_BUILD_DIR:-build-deb}
out=${1:-$build/packages}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTICKORA_DEBIAN_BUILDFLAGS=ON \
    -DTICKORA_SANITIZE=OFF -DTICKORA_BUILD_FUZZ=OFF -DTICKORA_BUILD_TESTS=OFF -DTICKORA_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
for deb in "$out"/*.deb; do
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
    echo "$deb"
done

#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, for one purpose:
#   deps.sh run    building and running the programs (what scripts/designer.sh needs)
#   deps.sh test   that, and the tools of the test suite, the checks and the package (the default)
set -euo pipefail
purpose=${1:-test}

# Building and running tickora and tickora-cli.
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-multimedia-dev
    libgl1-mesa-dev nlohmann-json3-dev esbuild
)
# The test suite, the format and tidy checks, the manual pages and the Debian package with its checks.
test_packages=(
    git libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang-14 libclang-rt-14-dev clang-format clang-tidy xvfb xauth
    scdoc desktop-file-utils shared-mime-info dpkg-dev time
    nodejs chromium fonts-dejavu-core
    eslint node-typescript firefox-esr webkit2gtk-driver
    lintian appstream bash-completion
)

case "$purpose" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The script player's smoke test in Firefox ESR speaks WebDriver BiDi through puppeteer-core,
# from npm (Debian has no such client), at the versions tests/player/engines/package-lock.json
# pins; installed again whenever the lock file changes.
engines="$(dirname "$0")/../tests/player/engines"
if [ "$purpose" = test ] &&
    ! cmp -s "$engines/package-lock.json" "$engines/node_modules/.tickora-lock" 2>/dev/null; then
    echo "Installing the npm packages of tests/player/engines"
    (cd "$engines" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$engines/package-lock.json" "$engines/node_modules/.tickora-lock"
fi

#!/usr/bin/env bash
# Makes the Debian package from the build as scripts/package.sh does and checks it with Debian's
# own tools: lintian (pedantic; every tag that remains is overridden in the package, with its
# reason), appstreamcli on the installed tree, and what a user of the package finds in it.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/deps.sh test)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The version of the package is the one its changelog names last.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(sed -n '1s/^tickora (\([^)]*\)).*/\1/p' "$source_dir/dist/debian/changelog")
[ "$version" = "$changelog_version" ] \
    || fail "the package is $version, debian/changelog names $changelog_version"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/tickora usr/bin/tickora-cli \
    usr/share/doc/tickora/copyright usr/share/doc/tickora/changelog.Debian.gz \
    usr/share/applications/tickora.desktop usr/share/metainfo/example.zelta.tickora.metainfo.xml \
    usr/share/bash-completion/completions/tickora-cli usr/share/lintian/overrides/tickora \
    usr/share/man/man1/tickora.1.gz usr/share/man/man1/tickora-cli.1.gz \
    usr/share/icons/hicolor/16x16/apps/tickora.png usr/share/tickora/Tickora.js; do
    [ -f "$root/$file" ] || fail "the package has no /$file"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$root/usr/share/doc/tickora/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: Expat$' "$root/usr/share/doc/tickora/copyright" \
    || fail "the copyright file does not name the MIT (Expat) licence"

# Everything lintian shows fails the test, down to information and pedantic tags.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --no-tag-display-limit \
    "$deb" | tee "$work/lintian.log" || fail "lintian reports the tags above"

appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree"
desktop-file-validate "$root/usr/share/applications/tickora.desktop" || fail "desktop-file-validate"
echo "the package is clean"

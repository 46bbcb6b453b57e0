#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks what a user gets: the programs,
# the program folder they find there, the desktop entry, the file type, the icons and the manual
# pages. Usage: staging_test.sh BUILD_DIR WITH_DESIGNER(ON|OFF) WITH_MAN(ON|OFF)
set -euo pipefail
build=$1
designer=$2
man=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 \
    || { cat "$stage/install.log"; fail "cmake --install"; }
root="$stage/usr"
program="$root/share/tickora"

[ -x "$root/bin/tickora-cli" ] || fail "bin/tickora-cli is not installed"
[ -d "$program/Help" ] || fail "share/tickora/Help is not installed"
[ -n "$(ls "$program/Help")" ] || fail "share/tickora/Help is empty"
if [ -f "$(dirname "$0")/../../player/src/main.js" ]; then
    [ -f "$program/Tickora.js" ] || fail "share/tickora/Tickora.js is not installed"
fi

# The installed tool finds the installed program folder and leaves nothing in it.
cli="$root/bin/tickora-cli"
"$cli" --new "$stage/new.tkr" || fail "tickora-cli --new"
[ -s "$stage/new.tkr" ] || fail "--new wrote nothing"
resources=$("$cli" --list-resources "$stage/new.tkr") || fail "tickora-cli --list-resources"
echo "$resources"
echo "$resources" | grep -q "^$program/Tickora.js\$" \
    || fail "--list-resources does not name the installed program folder $program"
java=$("$cli" --script-player no --list-resources "$stage/new.tkr") || fail "--script-player no"
echo "$java" | grep -q "^$program/Tickora.class\$" \
    || fail "--list-resources without the script player does not list the applet's files"
echo "$resources" | grep -q "^$build/" && fail "--list-resources names the build tree"
"$cli" --version | grep -q "^tickora-cli 1.10 (build 68)$" || fail "tickora-cli --version"
[ ! -e "$program/Preview" ] || fail "something wrote a Preview folder into the program folder"

if [ "$designer" = ON ]; then
    [ -x "$root/bin/tickora" ] || fail "bin/tickora is not installed"
    desktop="$root/share/applications/tickora.desktop"
    [ -f "$desktop" ] || fail "the desktop entry is not installed"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate"
    fi
    grep -q '^MimeType=application/x-tickora-project;$' "$desktop" \
        || fail "the desktop entry does not open project files"
    for context_icon in apps/tickora mimetypes/application-x-tickora-project; do
        [ -f "$root/share/icons/hicolor/scalable/$context_icon.svg" ] \
            || fail "scalable icon $context_icon"
        for size in 16 22 24 32 48 64 128 256; do
            png="$root/share/icons/hicolor/${size}x${size}/$context_icon.png"
            [ -f "$png" ] || fail "icon $png"
            # PNG signature, then the IHDR width and height.
            header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
            [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
            [ "$((16#${header:32:8}))x$((16#${header:40:8}))" = "${size}x${size}" ] \
                || fail "$png is not ${size}x${size}"
            # The small sizes are drawn for their grid, not scaled down: no soft edges.
            if [ "$size" -le 32 ]; then
                "$build/dist/tickora_render_icon" --pixel-fitted "$png" \
                    || fail "$png is blurred, not drawn for ${size}x${size}"
            fi
        done
    done
fi

# The file type: the package compiles into a database that globs *.tkr and knows the magic.
mime="$root/share/mime"
[ -f "$mime/packages/tickora.xml" ] || fail "the shared-mime-info package is not installed"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$mime" >"$stage/mime.log" 2>&1 \
        || { cat "$stage/mime.log"; fail "update-mime-database refuses the package"; }
    grep -q '^50:application/x-tickora-project:\*\.tkr$' "$mime/globs2" \
        || fail "*.tkr is not registered"
    grep -q 'application/x-tickora-project' "$mime/magic" || fail "the magic is not registered"
    grep -q '^application/x-tickora-object$' "$mime/types" || fail "the clipboard type"
fi

if [ "$man" = ON ]; then
    pages=(tickora-cli)
    [ "$designer" = ON ] && pages+=(tickora)
    for page in "${pages[@]}"; do
        file="$root/share/man/man1/$page.1.gz"
        [ -f "$file" ] || fail "manual page $page(1) is not installed"
        zcat "$file" | grep -q "^\.TH \"$page\" \"1\"" || fail "$page(1) has no title line"
        zcat "$file" | grep -q '^\.SH NAME' || fail "$page(1) has no NAME section"
    done
fi
echo "staged installation is complete"

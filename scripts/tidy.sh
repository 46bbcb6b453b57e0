#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the C++ of a configured build folder (it reads
# the folder's compile_commands.json, so run it after a build).
#   scripts/tidy.sh BUILD          every source file of the libraries, programs, tests and benches
#   scripts/tidy.sh BUILD changed  only the files changed since the branch left main
# "Changed" is what `git diff` names between the merge base of HEAD and main (origin/main in a
# clone, else a local main) and the working tree; a changed header brings in the sources of its
# own folder. On main itself, or without a main to compare with, the last commit's files; in a
# clone without history (depth 1), every file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/tidy.sh BUILD [changed]}
mode=${2:-all}
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
folders='^(core|content|publish|qtplatform|workspace|app|resources|tests|bench)/'

all_sources() {
    git ls-files '*.cpp' | grep -E "$folders"
}

changed_sources() {
    local base=""
    for ref in origin/main main; do
        if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
            base=$(git merge-base HEAD "$ref") && break
        fi
    done
    # On main itself (or without a main), the last commit is what changed.
    if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
        base=$(git rev-parse -q --verify HEAD~1 || true)
    fi
    if [ -z "$base" ]; then
        all_sources
        return
    fi
    {
        git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
        git ls-files --others --exclude-standard -- '*.cpp' '*.h'
    } | grep -E "$folders" | while read -r file; do
        case $file in
        *.cpp) echo "$file" ;;
        *.h) git ls-files "$(dirname "$file")/*.cpp" ;;
        esac
    done | sort -u
}

if [ "$mode" = changed ]; then
    mapfile -t files < <(changed_sources)
else
    mapfile -t files < <(all_sources)
fi
# Only files the build compiles (the fuzz targets, the browser module without WebEngine, ...).
mapfile -t files < <(for f in "${files[@]}"; do
    grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && echo "$f"
done)
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: no C++ files to check"
    exit 0
fi
echo "tidy: ${#files[@]} files"
# run-clang-tidy takes regular expressions; the paths are anchored and their dots escaped.
patterns=()
for f in "${files[@]}"; do
    patterns+=("$PWD/${f//./\\.}\$")
done
"$tidy" -quiet -p "$build" -j "$(nproc)" "${patterns[@]}"

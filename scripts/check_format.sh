#!/bin/bash
# Fails when a C++ source or header that git tracks is not formatted as .clang-format says, and
# names each such file. With file arguments, checks only those. Needs clang-format (Debian's
# clang-format package; scripts/deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null; then
    echo "check_format: $formatter is not installed" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h' ':!:tests/data/**')
fi
bad=0
for f in "${files[@]}"; do
    if ! "$formatter" --dry-run -Werror --style=file "$f" >/dev/null 2>&1; then
        echo "not formatted: $f"
        bad=$((bad + 1))
    fi
done
if [ "$bad" -gt 0 ]; then
    echo "check_format: $bad of ${#files[@]} files differ from .clang-format" \
         "(format them with: $formatter -i FILE)" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files formatted"

#!/usr/bin/env bash
# Start-up time of the designer with a 1,000-headline project beside an empty QMainWindow (bare,
# and with one line of text in a status bar), all started the same way under Xvfb and timed from
# launch to the first expose of their main window; then the selection benchmark (a headline in a
# 10- and a 10,000-headline project), opening and closing a 100,000-headline project in the
# designer and, where the embedded browser is built, the live preview's reload (a page's change
# to the first drawn frame of the reloaded ticker, 100 headlines, median and 90th percentile of
# 20 changes).
#   bash bench/startup.sh [runs]      (build directory: $TICKORA_BUILD_DIR, default build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=${TICKORA_BUILD_DIR:-$here/build}
runs=${1:-7}
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tickora tickora_empty_window tickora_make_project bench_selection \
    bench_open_close -j2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/workspace/tickora_make_project" "$work/big.tkr" 1000
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The timed part runs inside the virtual display.
cat > "$work/inner.sh" <<INNER
set -euo pipefail
measure() {   # the median of $runs start-up times of the given command
    local times=()
    for _ in \$(seq $runs); do
        t=\$(TICKORA_STARTUP_T0=\$(date +%s%N) timeout 60 "\$@" 2>/dev/null | awk '/^startup-ms/ {print \$2}')
        times+=("\$t")
    done
    printf '%s\\n' "\${times[@]}" | sort -n | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'
}
# Warm the caches; the probe closes the window once it is shown.
TICKORA_STARTUP_T0=\$(date +%s%N) timeout 60 "$build/workspace/tickora_empty_window" >/dev/null 2>&1 || true
empty=\$(measure "$build/workspace/tickora_empty_window")
text=\$(measure "$build/workspace/tickora_empty_window" --status-line)
designer=\$(measure "$build/workspace/tickora" "$work/big.tkr")
echo "empty QMainWindow:            \${empty} ms (median of $runs)"
echo "  the same with a status line: \${text} ms (median of $runs; the first text loads the fonts)"
echo "designer, 1,000 headlines:    \${designer} ms (median of $runs)"
awk -v d="\$designer" -v e="\$empty" -v t="\$text" \
    'BEGIN { printf "ratio:                        %.2f (%.2f to the window with a status line)\\n", d / e, d / t }'
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inner.sh"

QT_QPA_PLATFORM=offscreen "$build/workspace/bench_selection"
QT_QPA_PLATFORM=offscreen "$build/workspace/bench_open_close"

if cmake --build "$build" --target bench_preview_reload -j2 >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/workspace/bench_preview_reload" 2>/dev/null
fi

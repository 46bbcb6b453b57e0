#!/usr/bin/env bash
# Remakes the README's pictures from the real programs: a small project made from
# docs/examples/harbour-news.xml with tickora-cli, shown in the designer under a virtual display
# (Xvfb and openbox) with its internal preview, and its ticker running in headless Chromium.
# Needs a build (BUILD, default "build") and xvfb, openbox, xdotool, imagemagick and chromium.
#   bash scripts/screenshots.sh [BUILD]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="$here/docs/images"
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
stop() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    pids=()
}
trap 'stop; rm -rf "$work"' EXIT

# The project: a blank one with the example feed's items as its headlines.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
project="$work/Harbour News.tkr"
"$build/tickora-cli" new -o "$work/blank.tkr"
"$build/tickora-cli" import-feed "$work/blank.tkr" "$here/docs/examples/harbour-news.xml" \
    --status -o "$project"

# The designer with the project open and its preview showing.
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp &
pids+=($!)
sleep 1
export DISPLAY="$display"
openbox &
pids+=($!)
sleep 1
QT_QPA_PLATFORM=xcb "$build/workspace/tickora" -nosplash "$project" &
pids+=($!)
window=""
for _ in $(seq 1 60); do
    window=$(xdotool search --onlyvisible --name " - Tickora$" 2>/dev/null | tail -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "screenshots: the designer did not open" >&2; exit 1; }
# The first window shown may be replaced while the window settles: look again once it has.
sleep 3
window=$(xdotool search --onlyvisible --name " - Tickora$" | tail -n 1)
xdotool windowactivate --sync "$window"
sleep 1
xdotool windowsize --sync "$window" 1100 700 || true
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
# A new project's placeholder headline goes (the Delete key in the outline); then the project is
# selected and Generate > Preview Internally shows the ticker, all as a user would do it.
xdotool mousemove $((X + 120)) $((Y + 72)) click 1
sleep 0.5
xdotool key Delete
sleep 1
xdotool mousemove $((X + 120)) $((Y + 54)) click 1
sleep 0.5
xdotool key alt+g
sleep 0.5
xdotool key Return
sleep 6
import -window root -crop "${WIDTH}x$((HEIGHT + 22))+${X}+$((Y - 22))" +repage "$out/designer.png"
# File > Save keeps the edit for the page below.
xdotool key ctrl+s
sleep 2
stop

# The ticker: the page as published, with the script player beside it.
site="$work/site"
"$build/tickora-cli" publish "$project" "$site" >/dev/null 2>&1 || true
[ -f "$site/Tickora.js" ] || cp "$build/Tickora.js" "$site/"
page=$(find "$site" -maxdepth 1 -name '*.html' | head -n 1)
env -u DISPLAY chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/chromium" \
    --hide-scrollbars --window-size=520,260 --virtual-time-budget=6000 \
    --screenshot="$work/ticker.png" "file://$page" 2>/dev/null
convert "$work/ticker.png" -crop 266x166+0+0 +repage "$out/ticker.png"
echo "screenshots: $out/designer.png $out/ticker.png"

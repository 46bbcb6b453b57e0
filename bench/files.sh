#!/usr/bin/env bash
# Whole-process time and peak memory of tickora-cli on large projects:
#   --convert and --export-page on 10,000 and 100,000 headlines (half texts with links, half
#   images with files of their own), and --convert, --export-page and --dump on a project of
#   8 million empty events (104 MB). Peak memory is the maximum resident set from GNU time.
# Usage: [RUNS=N] bash bench/files.sh [BUILD_DIR]   (time is the best of N runs, 3 unless given;
# take more on a busy machine)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$here/build}
cmake --build "$build" --target tickora-cli tickora_make_big_project >/dev/null
cli="$build/tickora-cli"
make="$build/bench/tickora_make_big_project"
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$make" headlines "$work/h10k.tkr" 10000
"$make" headlines "$work/h100k.tkr" 100000
"$make" events "$work/e8m.tkr" 8000000

size() { stat -c %s "$1"; }
# run NAME ARGS...: prints wall seconds (best of 3), user+sys seconds, peak KB, exit status
run() {
    local best="" cpu="" peak="" status=0
    for _ in $(seq "${RUNS:-3}"); do
        /usr/bin/time -f "%e %U %S %M %x" -o "$work/time" "$cli" "$@" >"$work/stdout" \
            2>"$work/stderr" || true
        read -r wall user sys kb status < <(tail -1 "$work/time")
        if [ -z "$best" ] || awk "BEGIN{exit !($wall < $best)}"; then
            best=$wall
            cpu=$(awk "BEGIN{printf \"%.2f\", $user + $sys}")
            peak=$kb
        fi
    done
    echo "$best $cpu $peak $status"
}

printf "%-34s %9s %9s %8s %10s %8s %s\n" "command" "file MB" "wall s" "cpu s" "peak MB" \
    "x file" "note"
report() {
    local label=$1 file=$2 out=$3
    shift 3
    read -r wall cpu peak status < <(run "$@")
    local mb
    mb=$(awk "BEGIN{printf \"%.1f\", $(size "$file") / 1e6}")
    local note=""
    if [ "$status" != 0 ]; then
        note="refused: $(head -c 160 "$work/stderr")"
    elif [ -n "$out" ] && [ -f "$out" ]; then
        note=$(awk "BEGIN{printf \"out %.1f MB, %.0f MB/s of output, %.0f MB/s of file\", \
            $(size "$out") / 1e6, $(size "$out") / 1e6 / $wall, $(size "$file") / 1e6 / $wall}")
    elif [ "$out" = "-" ]; then
        note=$(awk "BEGIN{printf \"stdout %.1f MB\", $(size "$work/stdout") / 1e6}")
    fi
    printf "%-34s %9s %9s %8s %10.1f %8.2f %s\n" "$label" "$mb" "$wall" "$cpu" \
        "$(awk "BEGIN{print $peak / 1024}")" \
        "$(awk "BEGIN{print $peak * 1024 / $(size "$file")}")" "$note"
}

for n in h10k h100k; do
    f="$work/$n.tkr"
    report "--convert $n" "$f" "$work/$n.out.tkr" --convert "$work/$n.out.tkr" "$f"
    report "--export-page $n" "$f" "$work/$n.html" --export-page "$work/$n.html" "$f"
    report "--dump $n" "$f" - --dump "$f"
done
f="$work/e8m.tkr"
report "--convert e8m" "$f" "$work/e8m.out.tkr" --convert "$work/e8m.out.tkr" "$f"
report "--export-page e8m" "$f" "$work/e8m.html" --export-page "$work/e8m.html" "$f"
report "--dump e8m" "$f" - --dump "$f"

# Per-headline time of a whole --convert and --export-page at 10,000 and 100,000 headlines.
per() { awk "BEGIN{printf \"%.2f\", $2 / $1 * 1e6}"; }
for cmd in convert export-page; do
    read -r w10 _ _ _ < <(run --$cmd "$work/x-$cmd.out" "$work/h10k.tkr")
    read -r w100 _ _ _ < <(run --$cmd "$work/x-$cmd.out" "$work/h100k.tkr")
    echo "--$cmd: $(per 10000 "$w10") us/headline at 10,000, $(per 100000 "$w100") us/headline" \
        "at 100,000, ratio $(awk "BEGIN{printf \"%.2f\", ($w100 / 100000) / ($w10 / 10000)}")"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

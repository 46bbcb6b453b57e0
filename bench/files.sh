#!/usr/bin/env bash
# Whole-process time and peak memory of tickora-cli on large projects, made here:
#   --convert, --export-page and --dump on 10,000 and 100,000 headlines (half texts with links,
#   half images with files of their own) and on 8 million empty events (104 MB);
#   --export-page, --export-input, --convert and --dump on projects of one huge text (HUGE_MB
#   megabytes, 100 unless given) of double quotes, of control characters and of UTF-16 text;
#   the time per headline of --convert and --export-page at 10,000 and at 100,000 headlines.
# Peak memory is the maximum resident set from GNU time; "floor" is that of writing a blank
# project (--new), the part every run pays whatever the project. Beside each figure stands its
# bound: peak <= 2.5 x file + floor for --convert/--export-page on many nodes, <= 2 x (file +
# output) + floor on a huge text, <= 2 x file + floor for --dump; --export-page >= 100 MB/s of
# page, --convert >= 200 MB/s of file.
# Usage: [RUNS=N] [HUGE_MB=M] [CLI=PROGRAM] bash bench/files.sh [BUILD_DIR]   (time is the
# median of N runs, 3 unless given; take more on a busy machine. CLI measures another
# tickora-cli, such as a copy kept from before a change, on the same projects.)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$here/build}
cmake --build "$build" --target tickora-cli tickora_make_big_project >/dev/null
cli="${CLI:-$build/tickora-cli}"
make="$build/bench/tickora_make_big_project"
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "measuring $cli"

"$make" headlines "$work/h10k.tkr" 10000
"$make" headlines "$work/h100k.tkr" 100000
"$make" events "$work/e8m.tkr" 8000000
for kind in quotes control utf16; do
    "$make" "$kind" "$work/$kind.tkr" "${HUGE_MB:-100}"
done

size() { stat -c %s "$1"; }
# run ARGS...: prints wall seconds (median of RUNS), user+sys seconds and peak KB of that run,
# and the exit status
run() {
    local rows=()
    for _ in $(seq "${RUNS:-3}"); do
        /usr/bin/time -f "%e %U %S %M %x" -o "$work/time" "$cli" "$@" >"$work/stdout" \
            2>"$work/stderr" || true
        rows+=("$(tail -1 "$work/time")")
    done
    printf '%s\n' "${rows[@]}" | sort -n | awk '{a[NR]=$0} END {print a[int((NR+1)/2)]}' |
        awk '{printf "%s %.2f %s %s\n", $1, $2 + $3, $4, $5}'
}

read -r _ _ floor _ < <(run --new "$work/blank.tkr")
echo "floor (--new): $(awk "BEGIN{printf \"%.1f\", $floor / 1024}") MB"
printf "%-24s %8s %7s %6s %8s %8s %s\n" "command" "file MB" "wall s" "cpu s" "peak MB" "bound" \
    "throughput"
# report LABEL FILE OUT BOUND ARGS...: BOUND is "nodes" (2.5 x file), "text" (2 x (file +
# output)) or "dump" (2 x file), each plus the floor
report() {
    local label=$1 file=$2 out=$3 bound=$4
    shift 4
    read -r wall cpu peak status < <(run "$@")
    local fsize osize=0 note=""
    fsize=$(size "$file")
    if [ "$out" = "-" ]; then osize=$(size "$work/stdout"); elif [ -f "$out" ]; then osize=$(size "$out"); fi
    local limit
    case $bound in
        nodes) limit=$(awk "BEGIN{print 2.5 * $fsize / 1024 + $floor}") ;;
        text) limit=$(awk "BEGIN{print 2 * ($fsize + $osize) / 1024 + $floor}") ;;
        dump) limit=$(awk "BEGIN{print 2 * $fsize / 1024 + $floor}") ;;
    esac
    if [ "$status" != 0 ]; then
        note="refused: $(head -c 160 "$work/stderr")"
    else
        note=$(awk "BEGIN{printf \"out %.1f MB, %.0f MB/s of output, %.0f MB/s of file\", \
            $osize / 1e6, $osize / 1e6 / $wall, $fsize / 1e6 / $wall}")
    fi
    printf "%-24s %8.1f %7s %6s %8.1f %8.1f %s\n" "$label" "$(awk "BEGIN{print $fsize / 1e6}")" \
        "$wall" "$cpu" "$(awk "BEGIN{print $peak / 1024}")" "$(awk "BEGIN{print $limit / 1024}")" \
        "$note"
    rm -f "$work/out"
}

for n in h10k h100k e8m; do
    f="$work/$n.tkr"
    report "--convert $n" "$f" "$work/out" nodes --convert "$work/out" "$f"
    report "--export-page $n" "$f" "$work/out" nodes --export-page "$work/out" "$f"
    report "--dump $n" "$f" - dump --dump "$f"
done
for kind in quotes control utf16; do
    f="$work/$kind.tkr"
    report "--export-page $kind" "$f" "$work/out" text --export-page "$work/out" "$f"
    report "--export-input $kind" "$f" "$work/out" text --export-input "$work/out" "$f"
    report "--convert $kind" "$f" "$work/out" text --convert "$work/out" "$f"
    report "--dump $kind" "$f" - dump --dump "$f"
done

# Per-headline time of a whole --convert and --export-page at 10,000 and 100,000 headlines.
per() { awk "BEGIN{printf \"%.2f\", $2 / $1 * 1e6}"; }
for cmd in convert export-page; do
    read -r w10 _ _ _ < <(run --$cmd "$work/x-$cmd.out" "$work/h10k.tkr")
    read -r w100 _ _ _ < <(run --$cmd "$work/x-$cmd.out" "$work/h100k.tkr")
    echo "--$cmd: $(per 10000 "$w10") us/headline at 10,000, $(per 100000 "$w100") us/headline" \
        "at 100,000, ratio $(awk "BEGIN{printf \"%.2f\", ($w100 / 100000) / ($w10 / 10000)}")" \
        "(bound 1.1)"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

#!/usr/bin/env bash
# tickora-cli's documentation follows the program: every command and option that --help lists
# has its entry in tickora-cli(1) and in the bash completion, every entry of the manual page is
# something the program takes, and the completion offers what each position takes.
# Usage: cli_docs_test.sh TICKORA_CLI SOURCE_DIR
set -euo pipefail
export LC_ALL=C
cli=$1
source_dir=$2
man_source="$source_dir/dist/man/tickora-cli.1.scd"
completion="$source_dir/dist/completion/tickora-cli"
fail() { echo "FAILED: $*" >&2; exit 1; }

# Names in --help: the left column of its entry lines (indented by two spaces), its words in
# lower case (the upper-case ones are operands such as PROJECT, "yes|no" a list of values).
help_names() {
    "$cli" --help | grep -E '^  [^ ]' | sed -E 's/^  //; s/ {2,}.*//' | tr ' ,' '\n\n' \
        | grep -E '^-{0,2}[a-z][a-z0-9-]*$' | sort -u
}
# Names in the manual page's sections of commands, options and earlier forms: the bold words
# that open an entry, and those after ", " (aliases).
man_names() {
    awk '/^# / { keep = ($0 ~ /COMMANDS|OPTIONS|EARLIER FORMS/) } keep' "$man_source" \
        | grep -oE '^\*[^*]+\*(, \*[^*]+\*)*' | tr ',' '\n' | tr -d ' *' \
        | grep -E '^-{0,2}[a-z][a-z0-9-]*$' | sort -u
}
mapfile -t in_help < <(help_names)
mapfile -t in_man < <(man_names)
[ ${#in_help[@]} -gt 0 ] || fail "no commands found in tickora-cli --help"
echo "--help: ${in_help[*]}"
echo "tickora-cli(1): ${in_man[*]}"

missing=$(comm -23 <(printf '%s\n' "${in_help[@]}") <(printf '%s\n' "${in_man[@]}"))
[ -z "$missing" ] || fail "tickora-cli(1) has no entry for: $missing"
# An entry that --help does not show must still be one the program takes (an alias such as -h).
for name in $(comm -13 <(printf '%s\n' "${in_help[@]}") <(printf '%s\n' "${in_man[@]}")); do
    answer=$("$cli" "$name" </dev/null 2>&1 >/dev/null || true)
    if grep -qi unknown <<<"$answer"; then
        fail "tickora-cli(1) documents $name, which tickora-cli does not take"
    fi
done

# The completion: a line for every name, and the right words in each position.
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion || fail "bash-completion is not installed"
# shellcheck source=/dev/null
source "$completion"
for name in "${in_help[@]}"; do
    [[ -v "_tickora_cli_commands[$name]" || -v "_tickora_cli_earlier[$name]" \
        || -v "_tickora_cli_option_values[$name]" || -v "_tickora_cli_flags[$name]" \
        || -v "_tickora_cli_command_flags[$name]" ]] \
        || fail "the bash completion does not know $name"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
touch "$work/news.tkr" "$work/notes.txt" "$work/feed.xml"
cd "$work"
# Completes the last word of a command line; prints the candidates sorted, on one line.
complete_line() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tickora_cli tickora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
# line | expected candidates
cases=(
    "tickora-cli |convert dump export-input export-page export-preview export-segment import-feed list-resources new publish"
    "tickora-cli ex|export-input export-page export-preview export-segment"
    "tickora-cli export-page |folder news.tkr"
    "tickora-cli export-page news.tkr |--help --output --script-player -o"
    "tickora-cli export-page news.tkr -o |feed.xml folder news.tkr notes.txt"
    "tickora-cli export-page news.tkr --output=|feed.xml folder news.tkr notes.txt"
    "tickora-cli export-page -o out.html |folder news.tkr"
    "tickora-cli export-page news.tkr -o out.html --|--help --script-player"
    "tickora-cli convert - -o out.tkr |--help --script-player"
    "tickora-cli new |--help --output --script-player -o"
    "tickora-cli publish news.tkr |folder"
    "tickora-cli publish news.tkr folder |--help --script-player"
    "tickora-cli dump -- |folder news.tkr"
    "tickora-cli --export-p|--export-page --export-preview"
    "tickora-cli --script-player |no yes"
    "tickora-cli --script-player yes --du|--dump"
    "tickora-cli --script-player yes li|list-resources"
    "tickora-cli --dump |folder news.tkr"
    "tickora-cli --export-page |feed.xml folder news.tkr notes.txt"
    "tickora-cli --export-page out.html |folder news.tkr"
    "tickora-cli --export-page out.html news.tkr |--script-player"
    "tickora-cli --script-player no --list-resources news.tkr |"
    "tickora-cli --version |"
    "tickora-cli bogus |"
    "tickora-cli imp|import-feed"
    "tickora-cli import-feed |folder news.tkr"
    "tickora-cli import-feed news.tkr |feed.xml folder news.tkr notes.txt"
    "tickora-cli import-feed --max 3 news.tkr |feed.xml folder news.tkr notes.txt"
    "tickora-cli import-feed news.tkr feed.xml --t|--target"
    "tickora-cli import-feed news.tkr feed.xml --target |_blank _parent _self _top"
    "tickora-cli import-feed news.tkr feed.xml -o |feed.xml folder news.tkr notes.txt"
    "tickora-cli import-feed news.tkr feed.xml --status --s|--script-player"
    "tickora-cli export-input news.tkr --f|--feed"
    "tickora-cli export-input news.tkr --r|"
    "tickora-cli --dump news.tkr --ma|"
    "tickora-cli export-input news.tkr --feed |feed.xml folder news.tkr notes.txt"
    "tickora-cli export-input news.tkr --max |"
    "tickora-cli export-input news.tkr --feed feed.xml -o out.txt |--dates --help --max --script-player --status --target"
)
for entry in "${cases[@]}"; do
    line=${entry%%|*}
    expected=${entry#*|}
    got=$(complete_line "$line")
    [ "$got" = "$expected" ] || fail "completing '$line': expected '$expected', got '$got'"
done
echo "tickora-cli's manual page and completion cover its commands"

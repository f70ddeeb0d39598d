#!/usr/bin/env bash
# scripts/play-cpu with no game to play, run from another folder: from a copy of the scripts in a
# project with no build, and given a folder with no game in it. Each time it says in one line
# what to run first, ends with a non-zero status and leaves nothing in the temporary folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project/scripts" "$work/tmp" "$work/elsewhere" "$work/empty"
cp -p "$root/scripts/play-cpu" "$root/scripts/common.sh" "$work/project/scripts/"

fail() {
    echo "play-cpu $1: $2; it printed:" >&2
    cat "$work/out" >&2
    exit 1
}

expectAdvice() {
    local case=$1
    shift
    local status=0
    (cd "$work/elsewhere" && TMPDIR="$work/tmp" "$work/project/scripts/play-cpu" "$@") \
        >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$case" "it ended with status 0"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$case" "not one line"
    grep -q 'run scripts/play or scripts/test first' "$work/out" || fail "$case" "no advice"
    [ -z "$(ls -A "$work/tmp")" ] || fail "$case" "left $(ls -A "$work/tmp") behind"
}

expectAdvice "with no build"
expectAdvice "given a folder with no game" "$work/empty"
echo "play-cpu without a game: advice in one line, nothing left behind"

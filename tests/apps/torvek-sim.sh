#!/usr/bin/env bash
# usage: torvek-sim.sh PROGRAM [OPTION...]   the options go to every run, such as --sport
set -euo pipefail
sim=$1
shift
options=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$sim" "${options[@]}" "$@" | sed 's/,"dayMs".*//'; }
fail() { echo "$1" >&2; exit 1; }

play --seed 7 > "$work/memory"
play --seed 7 --data-dir "$work/saves" > "$work/files"
cmp "$work/memory" "$work/files" || fail "One seed gave two careers"
grep -q '^{"year":1,"champion":"[^"].*"errors":0$' "$work/files" || fail "The first report is wrong"

play --seed 7 --data-dir "$work/saves" > "$work/next"
grep -q '^{"year":2,' "$work/next" || fail "The career did not go on"

if "$sim" "${options[@]}" --data-dir "$work/memory/not-a-folder" 2> /dev/null; then fail "A failure was reported as a success"; fi

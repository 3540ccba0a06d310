#!/usr/bin/env bash
# usage: torvek-sim-online.sh PROGRAM CAREER
# CAREER is a data folder where the game has logged in and played online, so that its shared folder holds the online
# account's files beside the careers' list. The simulator plays a season on in a copy of it, calls none of its files
# damaged, and leaves the account's files as they were.
set -euo pipefail
sim=$1
career=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

cp -a "$career" "$work/folder"
shared="$work/folder/KTZ20/Save"
account=(BACKEND_PROFILE_PREFS LOGGED_USER PREFS_FRIENDS PREFS_TOURNAMENT PREFS_SETTINGS)
for key in "${account[@]}"; do
    [[ -f "$shared/$key.binary" ]] || fail "The career holds no $key"
done
(cd "$shared" && md5sum "${account[@]/%/.binary}") > "$work/before"

status=0
timeout 300 "$sim" --seed 3 --seasons 1 --data-dir "$work/folder" > "$work/lines" 2> "$work/errors" || status=$?
((status == 0)) || fail "The simulator refuses the folder ($status): $(head -3 "$work/errors")"
! grep -qi "damaged" "$work/errors" || fail "The simulator says: $(head -3 "$work/errors")"
[[ $(grep -c '"year"' "$work/lines") == 1 ]] || fail "The simulator played no season"
grep -q '"errors":0' "$work/lines" || fail "The season logged errors"
(cd "$shared" && md5sum -c --quiet "$work/before") || fail "The account's files were changed"
for key in "${account[@]}"; do
    [[ ! -e "$shared/$key.binary.unreadable" ]] || fail "$key was set aside"
done

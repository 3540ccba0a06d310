#!/usr/bin/env bash
# usage: torvek-sim-refuse.sh PROGRAM MISTYPE
# Puts each kind of unreadable file in the place of a career's coach, league or last slot, or a value of another type
# in any other file of it (with the tool MISTYPE), takes away the coach, the league or the whole slot, and checks that
# the simulator refuses the career with a message, changes no file, prints no control byte and never waits on a pipe.
set -euo pipefail
sim=$1
mistype=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

"$sim" --seed 5 --seasons 1 --data-dir "$work/good" > /dev/null
slot=$(cd "$work/good/KTZ20" && ls -d Save_* | grep -v _bck | head -1)
snapshot() { (cd "$1" && find . -printf '%p %y %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

cases=(
    "sed -i 's/Game.PlayerProfile/Game.PlayerProfil\x1b/' $slot/PREFS_PLAYER.binary"
    "cp $slot/PREFS_SEASON.binary $slot/PREFS_PLAYER.binary"
    "cp $slot/PREFS_PLAYER.binary $slot/PREFS_SEASON.binary"
    "rm $slot/PREFS_PLAYER.binary && mkdir $slot/PREFS_PLAYER.binary"
    "rm $slot/PREFS_SEASON.binary && mkfifo $slot/PREFS_SEASON.binary"
    "truncate -s 3G $slot/PREFS_PLAYER.binary"
    "cp Save/PREFS_GAME_SAVES.binary Save/PREFS_LAST_GAME_SAVE.binary"
    "rm Save/PREFS_GAME_SAVES.binary && mkdir Save/PREFS_GAME_SAVES.binary"
    "$mistype $slot/PREFS_STADIUMS.binary TorvekEngine20.Models.Stadium.Stadium Size"
    "$mistype $slot/PREFS_POSTMAN.binary TorvekEngine20.Models.PostmanMessage IsRead"
    "$mistype $slot/PREFS_SEASON_HISTORY.binary TorvekEngine20.Models.BasketHistory Year"
    "rm $slot/PREFS_PLAYER.binary"
    "rm $slot/PREFS_SEASON.binary"
    "mv $slot ${slot}_gone"
)
for damage in "${cases[@]}"; do
    rm -rf "$work/bad" && cp -a "$work/good" "$work/bad"
    (cd "$work/bad/KTZ20" && eval "$damage")
    snapshot "$work/bad" > "$work/before"
    status=0
    timeout 60 "$sim" --seed 1 --seasons 1 --data-dir "$work/bad" > /dev/null 2> "$work/errors" || status=$?
    ((status != 124)) || fail "With $damage, the simulator hangs"
    ((status != 0)) || fail "With $damage, the simulator played on"
    grep -qE "is damaged|is not on this device" "$work/errors" || fail "With $damage, it says: $(head -3 "$work/errors")"
    ! grep -q $'\x1b' "$work/errors" || fail "With $damage, a control byte reaches the terminal"
    snapshot "$work/bad" | cmp -s - "$work/before" || fail "With $damage, files were changed"
done

#!/usr/bin/env bash
# usage: torvek-lock.sh SIMULATOR SERVER [GAME]
# While a server holds a data folder, a simulator, a second server and the game on it must each say that Torvek is
# already running, fail, and change nothing there; once the holder is killed, the folder is free again.
set -euo pipefail
sim=$1
server=$2
game=${3:-}
work=$(mktemp -d)
holder=
trap '[[ -z $holder ]] || kill -KILL "$holder" 2> /dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }
busy="Torvek is already running on this data folder"
data=$work/data

"$sim" --seed 4 --seasons 0 --data-dir "$data" > /dev/null
fingerprint() { (cd "$data" && find . -printf '%p %m %s %T@\n' | sort); }

# The server says where it serves once it holds the folder.
coproc holding { exec "$server" --port 0 --data-dir "$data" 2>&1; }
holder=$holding_PID
read -r -t 60 line <&"${holding[0]}" || fail "The server did not start"
[[ $line == "Serving at "* ]] || fail "The server said: $line"
fingerprint > "$work/before"

refused() {
    local case=$1 status=0
    shift
    "$@" > "$work/out" 2> "$work/errors" || status=$?
    ((status != 0)) || fail "$case was reported as a success"
    grep -qx "$busy" "$work/errors" || fail "$case said: $(head -3 "$work/errors")"
    fingerprint | cmp -s - "$work/before" || fail "$case changed the data folder"
}
refused "A simulator" "$sim" --seed 4 --seasons 1 --data-dir "$data"
refused "A second server" "$server" --port 0 --data-dir "$data"

# The game has no terminal to tell it in when started from the menu, so it shows it in its window and waits.
if [[ -n $game ]]; then
    coproc playing { QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software exec "$game" --data-dir "$data" 2>&1; }
    read -r -t 60 line <&"${playing[0]}" || fail "The game said nothing"
    kill -KILL "$playing_PID"
    wait "$playing_PID" 2> /dev/null || true
    [[ $line == "$busy" ]] || fail "The game said: $line"
    fingerprint | cmp -s - "$work/before" || fail "The game changed the data folder"
fi

kill -KILL "$holder"
wait "$holder" 2> /dev/null || true
holder=
"$sim" --seed 4 --seasons 1 --data-dir "$data" | grep -q '^{"year":1,' || fail "The folder stayed locked after its holder"

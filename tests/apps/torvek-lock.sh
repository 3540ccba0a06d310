#!/usr/bin/env bash
# usage: torvek-lock.sh SIMULATOR SERVER [GAME [DRIVER]]
# While a server holds a data folder, a simulator, a second server, the game and the driver on it must each say that Torvek is
# already running, fail, and change nothing there; once the holder is killed, the folder is free again.
set -euo pipefail
sim=$1
server=$2
game=${3:-}
driver=${4:-}
work=$(mktemp -d)
holder=
trap '[[ -z $holder ]] || kill -KILL "$holder" 2> /dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }
busy="Torvek is already running on this data folder"
data=$work/data

"$sim" --seed 4 --seasons 0 --data-dir "$data" > /dev/null
fingerprint() { (cd "$data" && find . -printf '%p %m %s %T@\n' | sort); }

# Starts a program in the background whose output is read from the descriptor "said".
started() {
    rm -f "$work/said"
    mkfifo "$work/said"
    "$@" > "$work/said" 2>&1 &
    exec {said}< "$work/said"
}
# Waits for a line that begins so. The bound is for a program that hangs, not a measure.
says() {
    local line
    while read -r -t 60 line <&"$said"; do [[ $line != "$1"* ]] || return 0; done
    return 1
}

started "$server" --port 0 --data-dir "$data"
holder=$!
says "Serving at " || fail "The server did not start"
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
[[ -z $driver ]] || refused "The driver" env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$driver" --data-dir "$data"

# Started from the menu, the game has no terminal: it says so in its window as well, and waits to be closed.
if [[ -n $game ]]; then
    started env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$data"
    playing=$!
    says "$busy" || fail "The game did not say it"
    kill -KILL "$playing"
    wait "$playing" 2> /dev/null || true
    fingerprint | cmp -s - "$work/before" || fail "The game changed the data folder"
fi

kill -KILL "$holder"
wait "$holder" 2> /dev/null || true
holder=
"$sim" --seed 4 --seasons 0 --data-dir "$data" || fail "The folder stayed locked after its holder"

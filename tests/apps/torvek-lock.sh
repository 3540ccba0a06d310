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

# usage: refused CASE SAID PROGRAM...: fails unless PROGRAM fails, says a line that begins with SAID and changes nothing.
refused() {
    local case=$1 said=$2 status=0
    shift 2
    "$@" > "$work/out" 2> "$work/errors" || status=$?
    ((status == 1)) || fail "$case ended with status $status"
    grep -q "^$said" "$work/errors" || fail "$case said: $(head -3 "$work/errors")"
    fingerprint | cmp -s - "$work/before" || fail "$case changed the data folder"
}
refused "A simulator" "$busy" "$sim" --seed 4 --seasons 1 --data-dir "$data"
refused "A second server" "$busy" "$server" --port 0 --data-dir "$data"
[[ -z $driver ]] || refused "The driver" "$busy" env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$driver" --data-dir "$data"

# Started from the menu, the game has no terminal: it says so in its window as well, and waits to be closed.
if [[ -n $game ]]; then
    started env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$data"
    playing=$!
    says "$busy" || fail "The game did not say it"
    kill -KILL "$playing"
    wait "$playing" 2> /dev/null || true
    fingerprint | cmp -s - "$work/before" || fail "The game changed the data folder"

    # Anything else in the way of the lock refuses the game as another copy would, and says why.
    mkdir -p "$work/blocked/torvek.lock"
    started env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$work/blocked"
    playing=$!
    says "Cannot open the lock $work/blocked/torvek.lock: Is a directory" || fail "The game played on unlocked"
    kill -KILL "$playing"
    wait "$playing" 2> /dev/null || true
    [[ -z $(ls -A "$work/blocked/torvek.lock") && $(ls -A "$work/blocked") == torvek.lock ]] ||
        fail "The refused game wrote in its folder"
    [[ -z $driver ]] || refused "The driver on a folder it cannot lock" "Cannot open the lock" \
        env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$driver" --data-dir "$work/blocked"

    # The game's own server holds its folder: a server started there is refused as a second game is.
    started env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$work/own"
    playing=$!
    says "The game serves its own online services at " || fail "The game did not start its server"
    refused "A server on the game's own server folder" "$busy" "$server" --port 0 --data-dir "$work/own/server"
    kill -KILL "$playing"
    wait "$playing" 2> /dev/null || true

    # Only where nothing can be written at all does the game play on, unlocked, and it says that nothing is saved.
    # Root may write anywhere: it plays as nobody then, to whom the folder is another user's.
    mkdir -p "$work/unwritable"
    chmod 0500 "$work/unwritable"
    as=()
    [[ $(id -u) != 0 ]] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if [[ ${#as[@]} == 0 ]] || command -v setpriv > /dev/null; then
        started "${as[@]}" env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$work/unwritable"
        playing=$!
        says "Nothing can be written in the data folder, so the game plays on there unlocked" ||
            fail "The game gave up on a folder where nothing can be written"
        kill -KILL "$playing"
        wait "$playing" 2> /dev/null || true
    fi
    chmod 0700 "$work/unwritable"
fi

kill -KILL "$holder"
wait "$holder" 2> /dev/null || true
holder=
"$sim" --seed 4 --seasons 0 --data-dir "$data" || fail "The folder stayed locked after its holder"

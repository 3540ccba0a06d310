#!/usr/bin/env bash
# usage: torvek-sim-readonly.sh PROGRAM
# Plays a season into a folder, makes the folder read-only and plays on: the simulator must fail with a message that
# names what it could not write, change nothing and crash nowhere; once the folder is writable the career goes on. A
# user who may write anywhere plays through an unprivileged one.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=86} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:exitcode=86}

"$sim" --seed 4 --seasons 1 --data-dir "$work/saves" > /dev/null
fingerprint() { (cd "$work/saves" && find . -type f -print0 | sort -z | xargs -0 sha1sum); }
fingerprint > "$work/before"

as_user=()
if (($(id -u) == 0)); then
    command -v setpriv > /dev/null || { echo "setpriv is missing: skipped"; exit 0; }
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod 755 "$work"
fi
chmod -R a-w "$work/saves"

status=0
timeout 120 "${as_user[@]}" "$sim" --seed 4 --seasons 1 --data-dir "$work/saves" > /dev/null 2> "$work/errors" ||
    status=$?
((status != 0)) || fail "A folder that cannot be written was reported as a success"
((status != 86 && status < 124)) || fail "The simulator failed with status $status: $(head -5 "$work/errors")"
grep -q "$work/saves" "$work/errors" || fail "The message names no file: $(head -3 "$work/errors")"
fingerprint | cmp -s - "$work/before" || fail "The read-only career was changed"

chmod -R u+w "$work/saves"
"$sim" --seed 4 --seasons 1 --data-dir "$work/saves" > "$work/next"
grep -q '^{"year":2,' "$work/next" || fail "The career did not go on once the folder was writable"

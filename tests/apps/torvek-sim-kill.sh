#!/usr/bin/env bash
# usage: torvek-sim-kill.sh PROGRAM [KILLS] [SEED]
# Kills the simulator KILLS times at seeded moments while it plays a career on real files, then lets it finish. Each
# season that it reports must add up: every game counted once, every player on one roster, no error logged.
set -euo pipefail
sim=$1
kills=${2:-12}
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

for ((kill = 0; kill < kills; ++kill)); do
    "$sim" --seed "$RANDOM" --seasons 3 --data-dir "$work/career" >> "$work/reports" 2>> "$work/errors" &
    sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL $! 2> /dev/null || true
    wait $! 2> /dev/null || true
done
"$sim" --seed 1 --seasons 2 --data-dir "$work/career" >> "$work/reports" 2>> "$work/errors" ||
    fail "After $kills kills the career does not go on: $(tail -3 "$work/errors")"
[[ ! -s $work/errors ]] || fail "Errors were logged: $(head -5 "$work/errors")"

# The last report holds both seasons of the clean run at least.
(($(wc -l < "$work/reports") >= 2)) || fail "No season was reported"
jq -e -s 'all(.[];
        .errors == 0
        and (.teams | all(.wins + .losses == 82))
        and ((.teams | map(.wins) | add) == (.teams | map(.losses) | add))
        and ([.games[] | select(.day < 82)] | length) == (.teams | length) * 41
        and ([.games[] | select(.day < 82) | [.day, .home]] | unique | length) == (.teams | length) * 41
        and ([.teams[].players[]] | length) == ([.teams[].players[]] | unique | length)
        and (.teams | all((.players | length) >= 12 and (.players | length) <= 18)))' "$work/reports" > /dev/null ||
    fail "A season does not add up after the kills"

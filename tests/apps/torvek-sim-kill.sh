#!/usr/bin/env bash
# usage: torvek-sim-kill.sh PROGRAM [KILLS] [SEED] [SPORT]
# Kills the simulator KILLS times at seeded moments while it plays a career on real files, then lets it finish. Each
# season that it reports must add up: every game counted once, every player on one roster, no error logged.
set -euo pipefail
sim=$1
kills=${2:-12}
RANDOM=${3:-1}
sport=${4:-basketball}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

# The games of a team's regular season, and the bounds of a roster.
case $sport in
    basketball) days=82 minPlayers=12 maxPlayers=18 ;;
    baseball) days=82 minPlayers=14 maxPlayers=40 ;;
    football) days=16 minPlayers=35 maxPlayers=60 ;;
    *) fail "There are no numbers for $sport" ;;
esac

for ((kill = 0; kill < kills; ++kill)); do
    "$sim" --sport "$sport" --seed "$RANDOM" --seasons 3 --data-dir "$work/career" >> "$work/reports" 2>> "$work/errors" &
    sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL $! 2> /dev/null || true
    wait $! 2> /dev/null || true
done
"$sim" --sport "$sport" --seed 1 --seasons 2 --data-dir "$work/career" >> "$work/reports" 2>> "$work/errors" ||
    fail "After $kills kills the career does not go on: $(tail -3 "$work/errors")"
[[ ! -s $work/errors ]] || fail "Errors were logged: $(head -5 "$work/errors")"

# A day file that the season does not name was written for a schedule that a kill cut short: opening the career or
# turning the year deletes it.
for slot in "$work/career/KTZ20"/Save_*; do
    [[ $slot != *_bck && -e $slot/PREFS_SEASON.binary ]] || continue
    for day in "$slot"/PREFS_GAMEDAY*.binary; do
        [[ -e $day ]] || continue
        id=${day##*/PREFS_GAMEDAY}
        id=${id%.binary}
        grep -q -a -F "$id" "$slot/PREFS_SEASON.binary" || fail "The day $id is left on disk, and the season lists it not"
    done
done

# The last report holds both seasons of the clean run at least.
(($(wc -l < "$work/reports") >= 2)) || fail "No season was reported"
jq -e -s --argjson days "$days" --argjson min "$minPlayers" --argjson max "$maxPlayers" 'all(.[];
        .errors == 0
        and (.teams | all(.wins + .losses == $days))
        and ((.teams | map(.wins) | add) == (.teams | map(.losses) | add))
        and ([.games[] | select(.day < $days)] | length) == (.teams | length) * $days / 2
        and ([.games[] | select(.day < $days) | [.day, .home]] | unique | length) == (.teams | length) * $days / 2
        and ([.teams[].players[]] | length) == ([.teams[].players[]] | unique | length)
        and (.teams | all((.players | length) >= $min and (.players | length) <= $max)))' "$work/reports" > /dev/null ||
    fail "A season does not add up after the kills"

#!/usr/bin/env bash
# usage: torvek-drive-monkey.sh PROGRAM ACTIONS SEED [MOMENT]...
# Lets the monkey loose on the game for ACTIONS actions from each starting moment in turn: "new" is the main menu of an
# empty data folder, any other is a moment of autoplay ("draft", "playoffs", "offseason", "day 3"). A crash, a hang, a
# logged error or a place with no way out fails it. Under the sanitizers a finding exits with 86.
set -euo pipefail
drive=$1
actions=$2
seed=$3
shift 3
moments=("$@")
((${#moments[@]} > 0)) || moments=(new draft playoffs offseason)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=86} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:exitcode=86}
# Names that the monkey must not tap, and errors that the game means, one a line. A second restore finds the backup
# used up by the first, and says so.
avoided=${TORVEK_MONKEY_AVOID:-}
allowed="Either backup source
is not restored over
${TORVEK_MONKEY_ALLOW:-}"

status=0
index=0
for moment in "${moments[@]}"; do
    run_seed=$((seed * 16 + index++))
    rm -rf "$work/data"
    {
        while IFS= read -r name; do [[ -z $name ]] || echo "avoid $name"; done <<< "$avoided"
        while IFS= read -r text; do [[ -z $text ]] || echo "allow $text"; done <<< "$allowed"
        [[ $moment == new ]] || echo "autoplay $moment"
        echo "monkey $actions"
    } > "$work/script"
    started=$SECONDS
    if timeout "${TORVEK_MONKEY_TIMEOUT:-1800}" "$drive" --data-dir "$work/data" --seed "$run_seed" < "$work/script" \
        > "$work/output" 2>&1; then
        echo "from $moment, seed $run_seed, $((SECONDS - started)) s: $(grep ' actions on ' "$work/output")"
    else
        code=$?
        echo "from $moment: seed $run_seed failed with status $code" >&2
        head -c 20000 "$work/output" >&2
        status=1
    fi
done
exit $status

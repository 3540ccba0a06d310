#!/usr/bin/env bash
# usage: torvek-sim-damage.sh PROGRAM [ROUNDS] [SEED] [SPORT]
# Damages one file of a saved career at a time, in seeded ways, and lets the simulator open it and play on. It may
# refuse with a message, but it must never crash or hang. Under the sanitizers a finding exits with 86.
set -euo pipefail
sim=$1
rounds=${2:-20}
RANDOM=${3:-1}
sport=${4:-basketball}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=86} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:exitcode=86}

"$sim" --sport "$sport" --seed 5 --seasons 1 --data-dir "$work/good" > /dev/null
# The many articles are one kind of file: the others are drawn as often as they are.
mapfile -t files < <(cd "$work/good" && find . -type f | sort)
mapfile -t kinds < <(printf '%s\n' "${files[@]}" | grep -v '/kelvar_')
((${#kinds[@]} > 0)) || fail "The career saved nothing"

byte() { printf "\\x$(printf '%02x' $((RANDOM % 256)))"; }
damage() {
    local file=$1 size
    size=$(stat -c %s "$file")
    case $((RANDOM % 5)) in
        0) truncate -s $((size > 0 ? RANDOM % size : 0)) "$file" && echo "cut" ;;
        1) : > "$file" && echo "emptied" ;;
        2) for ((i = 0; i < 1 + RANDOM % 8; ++i)); do
               byte | dd of="$file" bs=1 seek=$((size > 0 ? (RANDOM * 32768 + RANDOM) % size : 0)) conv=notrunc status=none
           done && echo "bytes changed" ;;
        3) printf '\xff\xff\xff\x7f' | dd of="$file" bs=1 seek=$((size > 4 ? (RANDOM * 32768 + RANDOM) % (size - 4) : 0)) \
               conv=notrunc status=none && echo "a huge length" ;;
        *) head -c $((RANDOM % 4096)) "$work/good/${files[RANDOM % ${#files[@]}]}" >> "$file" && echo "another file appended" ;;
    esac
}

for ((round = 0; round < rounds; ++round)); do
    rm -rf "$work/bad" && cp -r "$work/good" "$work/bad"
    if ((RANDOM % 2)); then file=${kinds[RANDOM % ${#kinds[@]}]}; else file=${files[RANDOM % ${#files[@]}]}; fi
    how=$(damage "$work/bad/$file")
    status=0
    timeout 120 "$sim" --sport "$sport" --seed "$round" --seasons $((RANDOM % 2)) --data-dir "$work/bad" > /dev/null 2> "$work/errors" ||
        status=$?
    if ((status == 86 || status >= 124)); then
        fail "With $file $how, the simulator failed with status $status: $(head -20 "$work/errors")"
    fi
    if ((status != 0)) && [[ ! -s $work/errors ]]; then fail "With $file $how, it failed without a word"; fi
    [[ -z ${VERBOSE:-} ]] || echo "$file $how: status $status $(head -c 300 "$work/errors" | tr '\n' ' ')"
done

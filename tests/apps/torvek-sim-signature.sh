#!/usr/bin/env bash
# usage: torvek-sim-signature.sh PROGRAM SPORT SEED SEASONS SIGNATURE
# Plays a seeded career and compares its signature with the one kept in signature.cmake.
set -euo pipefail
sim=$1 sport=$2 seed=$3 seasons=$4 kept=$5

out=$("$sim" --sport "$sport" --seed "$seed" --seasons "$seasons" --signature)
signature=$(tail -n 1 <<< "$out" | sed -n 's/^{"signature":"\([0-9a-f]\{16\}\)"}$/\1/p')
[[ -n $signature ]] || { echo "The last line is no signature" >&2; exit 1; }
if [[ $signature != "$kept" ]]; then
    echo "The $sport career of seed $seed now signs $signature, not $kept: a change altered its results or texts" >&2
    exit 1
fi

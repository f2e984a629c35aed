#!/bin/bash
# hundred_rounds.sh BUILD: a hundred rounds of home, game, retry and home leave as many nodes, textures and listeners
# as the first. They are the ten of the scenario nothing_is_left_behind, ten times over.
set -euo pipefail
driver=$(readlink -f "$1/bin/pumletopia-drive")
rounds=$(dirname "$(readlink -f "$0")")/../scenarios/nothing_is_left_behind.drive
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The lines before the first round set the profile up; the rest are the ten rounds.
first=$(grep -n '^open ' "$rounds" | head -1 | cut -d: -f1)
{
    head -n $((first - 1)) "$rounds"
    for _ in $(seq 10); do tail -n +"$first" "$rounds"; echo; done
    echo state
} >"$folder/rounds.drive"
[ "$(grep -c '^open GameReviveUI' "$folder/rounds.drive")" = 100 ] || { echo "the script has not 100 rounds" >&2; exit 1; }
cd "$folder"
"$driver" --data-dir data --no-draw --seed 1 --now 1750000000 rounds.drive

#!/bin/bash
# every_ball_and_role.sh DRIVER TURNS HIGH_TURNS: the bot plays a game of TURNS turns with each ball of the table, the
# roles taking turns, one boom ball from a chest among them; then four games of HIGH_TURNS turns from above layer
# 1,000. Every volley has to end, and every game has to get back to aiming.
set -euo pipefail
driver=$(readlink -f "$1")
turns=$2
high_turns=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
tables=$(dirname "$(readlink -f "$0")")/../../assets/tables

# The ids of a table's rows; for the balls, those that a player can choose, which leaves out the boom ball.
ids() { awk '/^\[[0-9]+\]/ { id = substr($1, 2, length($1) - 2); order[++n] = id }
             /^getMethod = 6/ { hidden[id] = 1 }
             END { for (i = 1; i <= n; ++i) if (!hidden[order[i]]) print order[i] }' "$tables/$1.toml"; }
mapfile -t balls < <(ids ball)
mapfile -t roles < <(ids role)

# Loses the running game, and plays TURNS turns of a new one with this role and ball.
game() {
    cat <<TEXT
set role $1
set ball $2
open GameReviveUI
play 1
expect playing_role $1
expect playing_ball $2
play $(($3 - 1))
TEXT
}

{
    echo "set tutorials_seen 1"
    echo "host video watch"
    for i in "${!balls[@]}"; do
        game "${roles[i % ${#roles[@]}]}" "${balls[i]}" "$turns"
        # The boom ball comes from a chest into the item bar, and is one shot of its own.
        if [ "$i" = 0 ]; then
            printf '%s\n' "chest 106" "wait 1" "key enter" "until aiming true 5" "wait 2" "item 106" "wait 1" \
                "expect playing_ball 120" "shoot 80" "play 0" "expect playing_ball ${balls[i]}"
        fi
    done
    # A best layer of 1,200 offers a start at layer 1,080, which costs 4,320 gold; games there are lost in a few turns.
    echo "set best_layer 1200"
    echo "start_layer top"
    for i in 0 1 2 3; do
        echo "set gold 1000000"
        game "${roles[(i + 5) % ${#roles[@]}]}" "${balls[(i * 5 + 3) % ${#balls[@]}]}" "$high_turns"
        echo "expect layer >1000"
    done
    echo "state"
} >"$folder/turns.drive"

# Each shot counts, also those of the chest and the boom ball.
awk '$1 == "play" { shots += $2 } $1 == "shoot" || $1 == "chest" { ++shots } END { print shots " turns" }' \
    "$folder/turns.drive"
cd "$folder"
"$driver" --data-dir data --no-draw --seed 7 --now 1750000000 turns.drive

#!/bin/bash
# balance.sh BUILD: what a player earns in a day of five games from a fresh profile, how far and how long they play,
# how many days each price takes, and how far the bot gets with each role sold for gold. It prints figures only.
set -euo pipefail
python3 "$(dirname "$(readlink -f "$0")")/balance.py" "$(readlink -f "$1")"

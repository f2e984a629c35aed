#!/bin/bash
# bot_plays_2000_turns.sh BUILD: 2,002 turns of the bot, 480 of them from above layer 1,000, with every ball and role.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
"$here/../scenarios/every_ball_and_role.sh" "$1/bin/pumletopia-drive" 80 120

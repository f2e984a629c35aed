#!/bin/bash
# The real game, idle: on the home screen its main thread sleeps between frames, and minimised it takes under 1 % of a
# core. Needs a window manager, which is what minimises a window: openbox, on a display of Xvfb's own.
# idle-cpu.sh BUILD_FOLDER
set -euo pipefail
if [ -z "${IDLE_CPU_DISPLAY_UP:-}" ]; then
    exec env IDLE_CPU_DISPLAY_UP=1 xvfb-run -a -s '-screen 0 1280x1280x24' "$0" "$@"
fi
program=$(readlink -f "$1")/bin/pumletopia
folder=$(mktemp -d)
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $game $manager 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
sleep 1

SDL_AUDIODRIVER=none "$program" --data-dir "$folder/data" --size 640x1136 &
game=$!

# Of the whole process, or of its main thread: CPU ticks, and the times it gave way of its own accord.
ticks() { awk '{print $14 + $15}' "/proc/$game/${1:-}stat"; }
yields() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$game/task/$game/status"; }
hertz=$(getconf CLK_TCK)
seconds=10

# Past the loading scene's four seconds, and the home screen's first animations.
sleep 15
all=$(ticks) main=$(ticks "task/$game/") gave=$(yields)
sleep $seconds
home_all=$(( $(ticks) - all )) home_main=$(( $(ticks "task/$game/") - main )) home_gave=$(( $(yields) - gave ))

xdotool windowminimize --sync "$(xdotool search --sync --onlyvisible --pid $game | head -1)"
sleep 2
all=$(ticks)
sleep $seconds
minimised=$(( $(ticks) - all ))

percent() { echo "scale=2; 100 * $1 / $hertz / $seconds" | bc; }
echo "home screen: $(percent $home_all) % of a core in all, $(percent $home_main) % on the main thread, which slept $(( home_gave / seconds )) times a second"
echo "minimised: $(percent $minimised) % of a core"
failed=0
# At 60 frames a second a thread that sleeps between them gives way at least 60 times a second.
if (( home_gave < 50 * seconds )); then echo "the main thread does not sleep between frames on the home screen" >&2; failed=1; fi
if (( 100 * minimised >= hertz * seconds )); then echo "minimised, the game takes 1 % of a core or more" >&2; failed=1; fi
exit $failed

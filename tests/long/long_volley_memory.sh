#!/bin/bash
# A volley that goes on four times as long, with 600 balls in the air in place of 400, peaks at no more memory than a
# short one, give or take 4 MB: the blocks that the software driver takes for each frame must not pile up in the heap.
# long_volley_memory.sh BUILD_FOLDER
set -euo pipefail
bench=$(readlink -f "$1")/bin/pumletopia-bench
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The peak of one volley's process, in MB: 300 balls wanted in the air, measured for so many frames.
peak() {
    rm -rf "$folder/data"
    SDL_AUDIODRIVER=none xvfb-run -a -s '-screen 0 1280x1280x24' "$bench" probe-volley 300 "$1" 1 "$folder/data" 2>/dev/null |
        awk '/^frames_in_flight/ {flying = $2} /^peak_mb/ {peak = $2} END {if (flying > 0) print peak}'
}

short=$(peak 240)
long=$(peak 900)
if [ -z "$short" ] || [ -z "$long" ]; then
    echo "the balls of a volley did not get into the air" >&2
    exit 1
fi
echo "peak of a volley: $short MB over 240 frames, $long MB over 900"
if (( $(echo "$long > $short + 4" | bc) )); then
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"

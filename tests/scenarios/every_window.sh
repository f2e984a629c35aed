#!/bin/bash
# every_window.sh DRIVER: opens each window that the driver knows, for a new player, and presses Back in it.
# A picture, text, sound or layout that one of them lacks is a logged error, and fails the test.
set -euo pipefail
driver=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

names=$("$driver" --list-windows)
for name in ${names:?the driver lists no windows}; do
    echo "$name"
    printf 'set tutorials_seen 1\nopen %s\nwait 3\nkey back\nwait 1\n' "$name" |
        "$driver" --data-dir "$folder/$name" --no-draw --seed 1 --now 1750000000 -
done

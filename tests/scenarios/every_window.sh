#!/bin/bash
# every_window.sh DRIVER [OPTION...]: opens each window that the driver knows, for a new player, and presses Back in it.
# A picture, text, sound or layout that one of them lacks is a logged error, and fails the test. The options go to the
# driver, such as --language ar.
set -euo pipefail
export driver=$1
shift
export options="$*"
folder=$(mktemp -d)
export folder
trap 'rm -rf "$folder"' EXIT

open_window() {
    printf 'set tutorials_seen 1\nopen %s\nwait 3\nkey back\nwait 1\n' "$1" |
        "$driver" --data-dir "$folder/$1" --no-draw --seed 1 --now 1750000000 $options - || { echo "in $1" >&2; return 1; }
}
export -f open_window

names=$("$driver" --list-windows)
xargs -n 1 -P 3 bash -c 'open_window "$1"' - <<<"${names:?the driver lists no windows}"

#!/bin/bash
# run.sh DRIVER SCRIPT: plays one scenario on a fresh data folder.
#
# A line "# launch [OPTION...]" in the script starts the program anew on the same folder, a minute later, with those
# driver options. Nothing is drawn but screenshots.
set -euo pipefail
driver=$1
script=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

mapfile -t launches < <(grep -n '^# launch\b' "$script" | cut -d: -f1)
[ ${#launches[@]} -gt 0 ] || launches=(1)
now=1750000000
for i in "${!launches[@]}"; do
    first=${launches[i]}
    read -ra options <<<"$(sed -n "${first}s/^# launch\b//p" "$script")"
    # Other launches' lines are blanked, so that the driver reports the file's own line numbers.
    awk -v first="$first" -v end="${launches[i + 1]:-999999}" '{ print (NR >= first && NR < end) ? $0 : "" }' "$script" |
        "$driver" --data-dir data --no-draw --seed 1 --now $((now + 60 * i)) "${options[@]}" -
done

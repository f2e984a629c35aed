#!/bin/bash
# monkey.sh [BUILD]: 100,000 random inputs under the address and undefined-behaviour sanitizers, from a fresh, a rich
# and a late-game profile over several seeds, while the ad network and the store answer at random. After every stretch
# of them, the bot must get back to aiming or to the home screen. Any crash, leak or logged error fails the run.
#
# BUILD (the release build that ./check long passes) is not used: this run builds the sanitize preset itself.
# MONKEY_INPUTS, MONKEY_SEEDS and MONKEY_JOBS change the total, the seeds and the runs at a time.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

inputs=${MONKEY_INPUTS:-100000}
read -ra seeds <<<"${MONKEY_SEEDS:-1 2 3 4}"
jobs=${MONKEY_JOBS:-3}
stretch=250
profiles=(fresh rich late)

cmake --preset sanitize -DPUMLETOPIA_TESTS=ON >/dev/null
cmake --build build/sanitize -j2 --target pumletopia-drive assets
driver=$PWD/build/sanitize/bin/pumletopia-drive

# profile_lines PROFILE: what the script sets before the monkey starts.
profile_lines() {
    case $1 in
    fresh) ;;
    rich)
        printf 'set %s\n' 'gold 5000000' 'gems 100000' 'helmets 500' 'hammers 99' 'eyes 99' 'thunders 99' \
            'waters 99' 'aim_line 3' 'energy 30'
        ;;
    late)
        printf 'set %s\n' 'tutorials_seen 1' 'best_layer 1800' 'best_stage 180' 'gold 40000' 'role 3' 'ball 4'
        ;;
    esac
}

# script PROFILE COUNT: the monkey in stretches, each followed by the way back to the game or to the home screen.
script() {
    profile_lines "$1"
    local done=0 stretch_number=0
    while ((done < $2)); do
        local now=$((stretch < $2 - done ? stretch : $2 - done))
        echo "monkey $now"
        if ((stretch_number++ % 2 == 0)); then
            printf '%s\n' 'play 1' 'expect aiming true'
        else
            printf '%s\n' 'home' 'expect screen home'
        fi
        done=$((done + now))
    done
    echo state
}

export -f script profile_lines
export driver stretch

runs=$((${#profiles[@]} * ${#seeds[@]}))
per_run=$(((inputs + runs - 1) / runs))
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
echo "monkey: $runs runs of $per_run inputs, $jobs at a time; logs in $logs" >&2

# run SEED PROFILE INPUTS LOGS: one run on a data folder of its own. Prints its outcome as one line.
run() {
    local name="$2-seed$1" folder
    folder=$(mktemp -d)
    local started=$SECONDS
    if script "$2" "$3" | ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$driver" --data-dir "$folder" --no-draw --seed "$1" --now $((1750000000 + 86400 * $1)) - \
        >"$4/$name.log" 2>&1; then
        echo "ok $name in $((SECONDS - started)) s: $(tail -n 1 "$4/$name.log")"
    else
        echo "FAILED $name after $((SECONDS - started)) s, in $4/$name.log:"
        grep -m 5 -E 'ERROR|runtime error|line [0-9]+|pumletopia-drive:' "$4/$name.log" | sed 's/^/    /'
        echo "$name" >>"$4/failed"
    fi
    rm -rf "$folder"
}
export -f run

for seed in "${seeds[@]}"; do
    for profile in "${profiles[@]}"; do echo "$seed $profile"; done
done | xargs -P "$jobs" -L 1 bash -c 'run "$0" "$1" '"$per_run $logs"

if [ -f "$logs/failed" ]; then
    trap - EXIT
    echo "monkey: $(wc -l <"$logs/failed") of $runs runs failed; logs kept in $logs" >&2
    exit 1
fi
echo "monkey: all $runs runs held" >&2

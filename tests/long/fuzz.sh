#!/bin/bash
# fuzz.sh RELEASE_BUILD: builds the fuzz targets (preset "fuzz") and runs every one of them.
#
# FUZZ_SECONDS is the time for each target (600 by default), FUZZ_JOBS how many run at once (3), and FUZZ_TARGETS may
# name some of them (by default all, the file names of tests/fuzz/*.cpp but FuzzEngine). Seeds are those of
# tests/fuzz/seeds and files of RELEASE_BUILD/res; what a target learns stays in build/fuzz/corpus/TARGET for the
# next run. A crash, a leak or a hang fails the run, and the input that caused it lands in build/fuzz/findings/TARGET/.
set -euo pipefail
release=$(readlink -f "$1")
cd "$(dirname "$(readlink -f "$0")")/../.."
. tools/setup.sh

seconds=${FUZZ_SECONDS:-600}
jobs=${FUZZ_JOBS:-3}
out=build/fuzz

install_packages play check
configure fuzz
cmake --build $out --target fuzzers

# Seeds made from the baked assets, for the targets that read assets.
seeds=$out/seeds
rm -rf $seeds
mkdir -p $seeds/tables $seeds/layouts $seeds/sheets
cp "$release"/res/table/*.json $seeds/tables/
cp "$release"/res/editor/* $seeds/layouts/
sheet="$release"/res/lang/lang_public
{ cat $sheet.plist; printf '\n--- pvr.ccz ---\n'; cat $sheet.pvr.ccz; } >$seeds/sheets/lang_public

run_target() {
    local target=$1
    local corpus=$out/corpus/$target findings=$out/findings/$target
    mkdir -p "$corpus" "$findings" $out/logs
    local dirs=("$corpus")
    for dir in tests/fuzz/seeds/$target $seeds/$target; do
        [ -d "$dir" ] && dirs+=("$dir")
    done
    if PUMLETOPIA_RES_ROOT="$release" "$out/bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" \
        >"$out/logs/$target.log" 2>&1; then
        echo "$target: passed"
    else
        echo "$target: FAILED, see $out/logs/$target.log and $findings/"
    fi
}
export -f run_target
export out seeds seconds release
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer

targets=${FUZZ_TARGETS:-$(cd tests/fuzz && ls ./*.cpp | sed -n 's|^\./\(.*\)\.cpp$|\1|p' | grep -v FuzzEngine)}
results=$(echo "$targets" | tr -s " " "\n" | xargs -P "$jobs" -I{} bash -c 'run_target {}')
echo "$results" | sort

# Executions and coverage, as libFuzzer counted them.
for target in $targets; do
    log=$out/logs/$target.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -oE '(INITED|DONE|REDUCE|NEW|pulse) +cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')
    echo "$target: ${runs:-?} runs, ${cov:-no coverage line}, corpus $(ls $out/corpus/$target | wc -l) files"
done
! grep -q FAILED <<<"$results"

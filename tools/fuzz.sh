#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded time,
# as many at once as there are cores.
#
#     bash tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS defaults to 60; TARGETs to every fuzz_* target. Inputs found stay in
# build-fuzz/corpus/TARGET for later runs; a crash, a sanitizer report, a leak or a timeout
# leaves its input in build-fuzz/artifacts/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_config fuzz_page fuzz_options fuzz_index fuzz_split fuzz_names)
fi

bash tools/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMERLAX_FUZZ=ON -DMERLAX_BUILD_TESTS=OFF -DMERLAX_WERROR=ON >/dev/null
cmake --build build-fuzz --target fuzz_targets -j "$(nproc)"

# The targets write files for every input: memory is the place for that when there is some.
base=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && base=/dev/shm
scratch=$(mktemp -d "$base/merlax-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$PWD
mkdir -p build-fuzz/corpus build-fuzz/artifacts build-fuzz/logs

# Each run leaves its exit status in a file: jobs are reaped as slots free up.
run() {
    local target=$1 status=0
    mkdir -p "build-fuzz/corpus/$target" "$scratch/$target"
    TMPDIR="$scratch/$target" "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 -dict="$root/fuzz/merlax.dict" \
        -artifact_prefix="$root/build-fuzz/artifacts/$target-" \
        "$root/build-fuzz/corpus/$target" "$root/fuzz/corpus/$target" \
        >"build-fuzz/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$target.status"
}

for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= $(nproc))); do
        wait -n || true
    done
    run "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    if [[ $(cat "$scratch/$target.status" 2>/dev/null) == 0 ]]; then
        runs=$(grep -o '^Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/logs/$target.log" || true)
        echo "$target: ok, ${runs:-no summary}"
    else
        failed=1
        echo "$target: FAILED, see build-fuzz/logs/$target.log"
        tail -n 40 "build-fuzz/logs/$target.log"
    fi
done
exit "$failed"

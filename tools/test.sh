#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then the suite again built with the address
# and undefined-behaviour sanitizers, then every fuzz target for a bounded time (what CI runs).
#
#     bash tools/test.sh [--quick] [--fuzz-seconds N]
#
# --quick runs the normal build's tests only; N defaults to 60.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
fuzz_seconds=60
while (($#)); do
    case $1 in
    --quick) quick=1 ;;
    --fuzz-seconds) fuzz_seconds=$2; shift ;;
    *) echo "usage: tools/test.sh [--quick] [--fuzz-seconds N]" >&2; exit 2 ;;
    esac
    shift
done

bash tools/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
((quick)) && exit 0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERLAX_SANITIZE=ON -DMERLAX_WERROR=ON
cmake --build build-asan -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

bash tools/fuzz.sh "$fuzz_seconds"

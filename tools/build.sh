#!/usr/bin/env bash
# Installs what is missing and builds everything into build/ (binaries and the shipped
# package in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERLAX_WERROR=ON
cmake --build build -j "$(nproc)"

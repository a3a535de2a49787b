#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, where they are missing.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev)
# Fuzzing and the sanitizer build.
packages+=(clang-14 libclang-rt-14-dev)
# Checking the shipped styles with real clients.
packages+=(libxml2-utils tidy xsltproc)
# The desktop program and its tests.
packages+=(qt6-base-dev libgl-dev)
# Benchmarks.
packages+=()
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
fi

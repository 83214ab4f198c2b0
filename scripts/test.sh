#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# the benchmarks are built too, and ctest runs each of them once (label bench).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVY_SANITIZE=ON -DVY_TESTS=ON -DVY_BENCH=ON >/dev/null
cmake --build "$build"
# The fuzz targets of the file readers, briefly; a crash fails the test command.
bash "$root/scripts/fuzz.sh" --brief
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"

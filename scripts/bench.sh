#!/usr/bin/env bash
# Builds the Google Benchmark programs (optimised) and runs them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVY_TESTS=OFF -DVY_BENCH=ON >/dev/null
cmake --build "$build"
for b in "$build"/bench/bench_*; do
  [[ -x "$b" ]] && "$b" "$@"
done

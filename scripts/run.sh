#!/usr/bin/env bash
# Builds the program (optimised) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVY_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target vygraf
exec "$root/build/release/src/app/vygraf" "$@"

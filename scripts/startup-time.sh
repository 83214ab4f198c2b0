#!/usr/bin/env bash
# Builds the optimised program and reports its start-up time: from starting it under Xvfb
# (1920x1080x24) to the first painted chart, the median of 5 runs (goal: at most 1 s).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build/release-startup"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVY_TESTS=OFF >/dev/null
cmake --build "$build" --target vygraf
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
  python3 "$root/tools/e2e/startup_time.py" --program "$build/src/app/vygraf" --data "$root/data" "$@"

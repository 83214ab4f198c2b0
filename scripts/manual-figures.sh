#!/usr/bin/env bash
# Refreshes the manuals' figures (docs/manual/figures) from the screenshots of the last
# real-display test run (build/test/tests/e2e/screenshots, written by scripts/test.sh),
# or from the folder given as the first argument. The pictures are never edited by hand.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shots="${1:-$root/build/test/tests/e2e/screenshots}"
build="$root/build/test"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVY_SANITIZE=ON -DVY_TESTS=ON -DVY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target manual_pdf
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
  "$build/tools/manual_pdf/manual_pdf" --figures "$shots" "$root/docs/manual/figures"

#!/usr/bin/env bash
# Installs what the build needs, builds everything, and runs every test suite.
#   scripts/test.sh              release build with debug info, in build/
#   scripts/test.sh --sanitize   address + undefined-behaviour sanitizer build, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DRUMMY_SANITIZE=ON -DRUMMY_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi

# The sanitizer settings hold for the build too: its tools (the content packer, the card atlas
# drawn with the renderer) run sanitized in a sanitizer build.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"

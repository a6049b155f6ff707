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

# A sanitizer build carries its sanitizer options and leak suppressions in every program it makes
# (cmake/SanitizerDefaults.cpp.in), its own tools included: nothing to set here.
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"

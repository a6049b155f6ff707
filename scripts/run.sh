#!/usr/bin/env bash
# Installs what the build needs, builds the client, and runs it. Host calls are read from standard
# input, one per line; messages for the host are written to standard output (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
cmake -S . -B build -G Ninja >&2
cmake --build build -j "$(nproc)" --target rummy-client >&2
exec build/app/rummy-client "$@"

#!/usr/bin/env bash
# Installs what the build needs, builds, and runs.
#
# With no arguments: builds the client and the local game server, starts the server on 127.0.0.1
# (port 9999, or a free port it prints), and plays a two-player points table against it in a
# window; the server is stopped by its pid once the client ends. The per-run token that the client's
# join must carry goes to both programs in their environment and is never printed.
#
# With arguments: runs the client with them; host calls are read from standard input, one per line,
# and messages for the host are written to standard output (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
cmake -S . -B build -G Ninja >&2
if [ "$#" -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target rummy-client >&2
  exec build/app/rummy-client "$@"
fi

cmake --build build -j "$(nproc)" --target rummy-client rummy-local-server >&2
RUMMY_LOCAL_TOKEN="$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export RUMMY_LOCAL_TOKEN
address_file="$(mktemp)"
build/app/rummy-local-server > "$address_file" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$address_file"' EXIT

url=""
for _ in $(seq 1 100); do
  url="$(sed -n 's/^rummy-local-server: listening on //p' "$address_file")"
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || { echo "run.sh: the local game server did not start" >&2; exit 1; }
  sleep 0.1
done
[ -n "$url" ] || { echo "run.sh: the local game server gave no address" >&2; exit 1; }
echo "run.sh: local game server (pid $server) on $url" >&2

status=0
build/app/rummy-client --window --local-game "$url" || status=$?
exit "$status"

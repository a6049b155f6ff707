#!/usr/bin/env bash
# The main thread's share of one core while `rummy-client --window` shows its start screen on a
# virtual display: starts Xvfb, lets the client settle, then samples the thread over a period.
#   bash scripts/window-cpu.sh [build dir] [seconds]
set -euo pipefail
build="${1:-build}"
seconds="${2:-10}"
client="$build/app/rummy-client"
data="$(mktemp -d)"
fifo="$data/fd"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" &
xvfb=$!
read -r display <"$fifo"
# The client runs until its host input ends: keep the input open for the run.
DISPLAY=":$display" "$client" --window --data "$data/data" < <(sleep $((seconds + 10))) >/dev/null 2>&1 &
client_pid=$!
trap 'kill $client_pid $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 4
ticks() { awk '{print $14 + $15}' "/proc/$client_pid/task/$client_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "main thread: %.1f %% of one core over %d s\n", 100 * d / hz / s, s }'

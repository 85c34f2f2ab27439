#!/usr/bin/env bash
# Autoplay speed: the bot plays missions A-B headless from a fresh profile; prints the missions
# played per minute of wall time and how many times faster than real time the run went.
#   [PACE=human] bench/autoplay-speed.sh [A-B] [binary]    (default 1-30, build/primal-scope)
set -euo pipefail
cd "$(dirname "$0")/.."
range=${1:-1-30}
bin=${2:-build/primal-scope}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)
code=0
"$bin" --headless --autoplay --missions "$range" --seed 5 ${PACE:+--pace "$PACE"} --data-dir "$work/data" \
  --report "$work/r.json" >"$work/out.txt" 2>/dev/null || code=$?
end=$(date +%s.%N)
game=$(sed -n 's/^  "time": \([0-9.e+-]*\),*$/\1/p' "$work/r.json")
played=$(grep -c '^autoplay: mission' "$work/out.txt" || true)
won=$(grep -c ': won ' "$work/out.txt" || true)
awk -v w="$start" -v e="$end" -v g="$game" -v n="$played" -v k="$won" -v c="$code" 'BEGIN {
  wall = e - w
  printf "missions %s: %d tries, %d won, exit %d\n", "'"$range"'", n, k, c
  printf "game time %.0f s in %.2f s of wall time: %.1f missions a minute, %.0f x real time\n",
         g, wall, n * 60 / wall, g / wall
}'

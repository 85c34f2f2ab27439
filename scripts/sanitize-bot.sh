#!/usr/bin/env bash
# The bot under AddressSanitizer and UBSan: builds only the game binary with the sanitizers in
# build-sanitize/, plays missions 1-3 and short runs of random input (pages, missions, the dino
# park), and fails on any report (a sanitizer report stops the program with a non-zero code) or
# on a lost mission.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-sanitize
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE=-O1 -DPRIMAL_SANITIZE=ON -DPRIMAL_TESTS=OFF \
  -DPRIMAL_BENCH=OFF ${CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j "$jobs" --target primal-scope
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=86
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=87
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  local name=$1
  shift
  echo "sanitize-bot: $name"
  if ! "$dir/primal-scope" --headless --data-dir "$work/$name" --report "$work/$name.json" "$@" \
      >"$work/$name.out" 2>&1; then
    echo "sanitize-bot: $name failed; its output:" >&2
    tail -n 60 "$work/$name.out" >&2
    exit 1
  fi
  grep '^autoplay:' "$work/$name.out" || true
}
run missions --autoplay --missions 1-3 --seed 1
run chaos --autoplay --chaos 3 --missions 1-2 --seed 2
# The dino park's own controls (held keys, both mouse buttons) under random input, then mission 1.
run park --scene DinoPark --autoplay --chaos 5 --missions 1-1 --seed 3
echo "sanitize-bot: no reports"

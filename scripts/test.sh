#!/usr/bin/env bash
# Installs what is missing, checks the layers and the formatting, builds and runs the whole
# test suite through ctest, after the fuzzers (scripts/fuzz.sh), then the bot under the sanitizers
# (scripts/sanitize-bot.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Cheap checks first: includes that break the layers, and sources clang-format would change.
scripts/check-includes.sh
scripts/check-format.sh
CMAKE_ARGS="-DPRIMAL_WERROR=ON ${CMAKE_ARGS:-}" scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# What the game reads from outside, fuzzed for a bounded number of inputs each (seconds).
scripts/fuzz.sh 5000
(cd build && ctest --output-on-failure -j "$jobs" --timeout 300)
# The bot under AddressSanitizer and UBSan, in its own build of the game binary
# (PRIMAL_SKIP_SANITIZE=1 leaves it out of a quick local run).
if [ "${PRIMAL_SKIP_SANITIZE:-0}" != 1 ]; then
  scripts/sanitize-bot.sh
fi

#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CMAKE_ARGS="-DPRIMAL_WERROR=ON ${CMAKE_ARGS:-}" scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd build && ctest --output-on-failure -j "$jobs" --timeout 300

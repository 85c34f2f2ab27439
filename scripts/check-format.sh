#!/usr/bin/env bash
# Fails when a C++ source under src, tests or bench differs from the repository's .clang-format.
# Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if find src tests bench -name '*.h' -o -name '*.cpp' | sort | xargs clang-format --dry-run -Werror; then
    echo "check-format: sources formatted"
else
    echo "check-format: run clang-format -i on the files above" >&2
    exit 1
fi

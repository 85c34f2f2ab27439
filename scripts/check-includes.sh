#!/usr/bin/env bash
# Fails on an include that points up or sideways in the layers:
#   app -> tools -> content -> game (shell weapon player dinosaurs menus monetisation)
#   -> platform/services -> platform/engine
# A file may include its own layer and the layers below it. Tests are held to the layer they
# exercise (tests/platform/engine/... like src/platform/engine/..., tests/game/shell/... like
# src/shell/...); benchmarks sit above everything.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests -name '*.h' -o -name '*.cpp' | sort | xargs grep -Hn '^#include "' | awk '
BEGIN {
    split("shell weapon player dinosaurs menus monetisation", g, " ")
    for (i in g) rank[g[i]] = 3
    rank["platform/engine"] = 1; rank["platform/services"] = 2
    rank["content"] = 4; rank["tools"] = 5; rank["app"] = 6
    bad = 0
}
function root(p,   parts, n) {
    n = split(p, parts, "/")
    if (parts[1] == "platform" && n > 2) return parts[1] "/" parts[2]
    if (parts[1] == "game" && n > 2) return parts[2]
    return parts[1]
}
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    path = rest; sub(/^[0-9]+:#include "/, "", path); sub(/".*/, "", path)
    rel = file; sub(/^[^\/]+\//, "", rel)
    from = root(rel); to = root(path)
    if (!(from in rank) || !(to in rank)) next
    # Game folders may include each other; other layers only downwards or their own.
    if (rank[to] > rank[from] || (rank[to] == rank[from] && rank[to] != 3 && to != from)) {
        printf "%s:%s: %s code includes \"%s\"\n", file, line, from, path > "/dev/stderr"
        bad = 1
    }
}
END {
    if (bad) { print "check-includes: includes point up or sideways in the layers" > "/dev/stderr"; exit 1 }
    print "check-includes: layers clean"
}'

/*
 * Steps a cyclic index past zero entries: with {5, 0, 7}, slot 0 becomes 2 and checkCount rises by
 * 2.
 */
#include "shell/AdRotation.h"

void advanceAdRotation(const std::vector<int>& list, int& slot, int& checkCount) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    do {
        ++checkCount;
        ++slot;
        if (slot >= n || slot < 0) slot = 0;
        if (list[static_cast<std::size_t>(slot)] != 0) return;
    } while (checkCount < n);
}

#pragma once
#include <vector>

/// Moves a provider rotation's `slot` cyclically to the next non-zero code after it, adding
/// each position tried to `checkCount` (the caller resets it first). Gives up on an empty
/// slot once `checkCount` reaches the list's length; an empty list leaves `slot` as it is.
void advanceAdRotation(const std::vector<int>& list, int& slot, int& checkCount);

#pragma once
#include <string>

namespace app {

/// Writes the JSON summary of a run: the active scene, the run's seconds, every store entry,
/// the interactable buttons on screen (topmost first), the last log lines and the game's own
/// fields. Returns false (and logs) when it cannot write.
bool writeReport(const std::string& path, double runSeconds);

}  // namespace app

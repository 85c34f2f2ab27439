#pragma once
#include <string>

namespace tools {
class Autoplay;
}

namespace app {

/// Writes the JSON summary of a run: the active scene, the run's seconds, every store entry,
/// the interactable buttons on screen (topmost first), the last log lines (each after its
/// wall-clock time, "2026-12-30T02:55:01.123Z ...", as is "launched", the process's start) and
/// the game's own fields, and with a bot the missions it played. Returns false (and logs) when
/// it cannot write.
bool writeReport(const std::string& path, double runSeconds, const tools::Autoplay* bot = nullptr);

}  // namespace app

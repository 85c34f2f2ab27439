#pragma once
#include <string>
#include <vector>

namespace engine {

/// What one quality level costs and buys.
struct QualityLevel {
    std::string name;
    float renderScale;        // resolution of the 3D pass relative to the screen (0..1]
    float maxDrawDistance;    // metres; caps every camera's far clip
    float detailDistance;     // metres; small objects beyond it are skipped (0: never)
    float smallObjectRadius;  // metres; bounding radius below which an object counts as small
    bool perPixelFog;         // false: fog per vertex (coarse on large triangles)
    int antiAliasingSamples;  // 1: off
};

/// The engine's six quality levels, 0 (Fastest) to 5 (Fantastic). Class-level; a new run
/// starts at 2 (Simple), the game's default.
class QualitySettings {
  public:
    static int qualityLevel() { return level_; }
    /// Sets the level; values outside 0..5 are clamped with a log line.
    static void setQualityLevel(int level);
    static const QualityLevel& current() { return levels()[static_cast<std::size_t>(level_)]; }
    /// All six levels, index = level.
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    static constexpr int kDefaultLevel = 2;

  private:
    static inline int level_ = kDefaultLevel;
};

}  // namespace engine

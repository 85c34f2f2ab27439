#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/UIcontrol.h"

namespace content {

/// One mission as the tables give it; `info` has no picture yet (pictures are made in code).
struct MissionDef {
    int number = 0;
    int theme = 0;  // the scene Theme<theme>_new
    UIcontrol::LevelInfo info;
    std::string picture;    // one of missionPictureNames()
    bool infrared = false;  // the armoury steers towards a gun with the x-ray lens
};

/// The look of one theme scene; its colours come from the named engine palette.
struct ThemeDef {
    int number = 0;
    std::string name;
    std::string palette;  // an content::ThemePalette name
    std::uint32_t seed = 1;
    float hillHeight = 10.0f;                // metres
    float roughness = 0.4f;                  // 0..1, share of fine detail
    float sunPitch = -40.0f, sunYaw = 0.0f;  // degrees
    std::string trees;                       // pine, broadleaf, dead, snowpine, reed
    int ponds = 0;         // water holes off the hunting grounds, 0..ThemeTerrain::kMaxPonds
    std::string ambience;  // forest, wind
};

/// Every table of the game shell, checked as it was read.
struct GameTables {
    std::vector<MissionDef> missions;    // mission n at index n - 1
    std::vector<int> LevelRewardvalues;  // indexed by mission number; element 0 unused
    std::vector<std::string> RandomLoadingtexts;
    std::vector<ThemeDef> themes;  // theme n at index n - 1

    /// The missions played in theme scene `theme`, in mission order.
    std::vector<const MissionDef*> missionsOfTheme(int theme) const;
};

/// Names the mission pictures may have.
const std::vector<std::string>& missionPictureNames();

/// Reads and checks "missions.json" and "themes.json" from the assets folder. Throws
/// TableError with one line naming the file and the field at fault.
GameTables readGameTables();
/// The tables of this run, read on first use (throws as readGameTables does).
const GameTables& gameTables();

/// "Theme<theme>_new".
std::string themeSceneName(int theme);
/// The theme scene of `mission` (1-based), or an empty text when there is no such mission.
std::string themeSceneOfMission(int mission);

}  // namespace content

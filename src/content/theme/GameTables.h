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

/// Half the side of the square in the middle of every theme where missions are played: the
/// navigation mesh, the detailed scenery and every site and pond lie within it (metres).
constexpr float kHuntedLandHalf = 240.0f;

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
    std::string shape;     // valley, canyon, peaks, volcano, marsh: the lie of the land
    std::string ambience;  // forest, wind
    int props = 120;       // scenery pieces (trees, rocks, undergrowth) over the hunted land
    struct Pond {
        float x = 0.0f, z = 0.0f, radius = 10.0f;  // metres
    };
    std::vector<Pond> ponds;  // water holes, off the hunting grounds
    /// Where one mission is played: the player's stand and the middle of its hunting ground
    /// (world x, z in metres).
    struct Site {
        float standX = 0.0f, standZ = 0.0f, groundX = 0.0f, groundZ = 0.0f;
    };
    std::vector<Site> sites;  // one per mission of the theme, in mission order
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

/*
 * Checks the mission and theme tables in two ways. The shipped JSON is read as it stands and held
 * to balance rules, such as rewards that do not fall and timers that leave time to win. A fixture
 * then copies both files to a temporary folder, turns the reader to it through an environment
 * variable and damages one field at a time. The reader must answer each fault with a TableError
 * that names it on a single line, and the damaged file is replaced before the next case so that
 * faults cannot add up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "content/Assets.h"
#include "content/tables/TableReader.h"
#include "content/theme/GameTables.h"

namespace {

using content::readGameTables;
using Json = nlohmann::json;
using Part = UIcontrol::LevelInfo::Bodyparttarget;

TEST(GameTables, ShippedTablesHoldThirtyMissionsOverFiveThemes) {
    content::GameTables t = readGameTables();
    ASSERT_EQ(t.missions.size(), 30u);
    ASSERT_EQ(t.themes.size(), 5u);
    ASSERT_EQ(t.LevelRewardvalues.size(), 31u);  // indexed by the mission number itself
    for (const auto& theme : t.themes)
        EXPECT_GE(t.missionsOfTheme(theme.number).size(), 1u) << theme.name;
    EXPECT_EQ(t.missions[6].info.Totaltarget, 3);
    EXPECT_EQ(t.missions[0].info.Leveltimervalue, 0);
    // Indexed by the body part's enum value, so a part with a value above 4 would need a longer
    // array.
    bool organs[5] = {};
    // A kind met for the first time reads as 0 here, so its first mission passes with any health
    // that is not negative.
    std::map<std::string, int> toughest;  // per kind of mission, the health so far
    for (std::size_t i = 0; i < t.missions.size(); ++i) {
        const auto& m = t.missions[i];
        organs[static_cast<int>(m.info.Levelbodyparttarget)] = true;
        EXPECT_EQ(t.LevelRewardvalues[i + 1], m.info.LevelReward);
        // Targets of one kind only get tougher (a pteranodon hunt need not match a herd).
        EXPECT_GE(m.info.Targethealthvalue, toughest[m.picture]) << m.number;
        toughest[m.picture] = m.info.Targethealthvalue;
        // The first mission is left out: its timer is 0 and it has no predecessor to compare
        // rewards with. For the others the timer has a floor, for example 5 + 12 * 3 = 41 s for
        // the three targets of mission 7.
        if (i > 0) {
            EXPECT_GT(m.info.Leveltimervalue, 0) << m.number;
            EXPECT_GE(m.info.LevelReward, t.missions[i - 1].info.LevelReward) << m.number;
            // At least 12 s a kill on top of the intro, so every mission can be won in time.
            EXPECT_GE(m.info.Leveltimervalue, 5 + 12 * m.info.Totaltarget) << m.number;
        }
    }
    for (bool seen : organs) EXPECT_TRUE(seen);
    EXPECT_EQ(content::themeSceneOfMission(7), "Theme4_new");
    // 31 is one past the last mission, and the lookup answers with an empty name.
    EXPECT_EQ(content::themeSceneOfMission(31), "");
}

/// A copy of the shipped tables in a folder of its own, edited per case; PRIMAL_ASSETS points
/// the reader at it.
class BrokenTables : public ::testing::Test {
  protected:
    BrokenTables() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir =
            std::filesystem::temp_directory_path() / ("shell-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        for (const char* f : {"missions.json", "themes.json"})
            std::filesystem::copy_file(std::filesystem::path(content::assetsDir()) / f, dir / f,
                                       std::filesystem::copy_options::overwrite_existing);
        ::setenv("PRIMAL_ASSETS", dir.c_str(), 1);
    }
    ~BrokenTables() override {
        ::unsetenv("PRIMAL_ASSETS");
        std::filesystem::remove_all(dir);
    }

    // The reading stream is a temporary that closes at the end of its statement, before the same
    // file is opened again and truncated.
    void edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json j = Json::parse(std::ifstream(dir / file));
        change(j);
        std::ofstream(dir / file, std::ios::trunc) << j.dump(1);
    }
    // Gives the reader's message, or an empty string when the tables load. Only TableError is
    // caught, so an exception of another type fails the test.
    std::string error() {
        try {
            readGameTables();
        } catch (const content::TableError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path dir;
};

TEST_F(BrokenTables, EachFaultIsOneLineNamingFileAndField) {
    struct Case {
        const char* file;
        std::function<void(Json&)> change;
        const char* mentions;
    };
    // The edits count from zero and the messages from one, so a fault in entry 4 must be reported
    // as mission 5. A timer of 0 is a fault there, although the first mission ships with it.
    std::vector<Case> cases{
        {"missions.json", [](Json& j) { j["missions"].erase(29); }, "\"missions\""},
        {"missions.json", [](Json& j) { j["missions"][4]["Levelbodyparttarget"] = "Liver"; },
         "mission 5"},
        {"missions.json", [](Json& j) { j["missions"][4]["Leveltimervalue"] = 0; },
         "\"Leveltimervalue\""},
        {"missions.json", [](Json& j) { j["missions"][2]["theme"] = 9; }, "\"theme\""},
        {"missions.json", [](Json& j) { j["missions"][2].erase("Totaltarget"); },
         "\"Totaltarget\" is missing"},
        {"missions.json", [](Json& j) { j["missions"][3]["Totaltarget"] = "five"; },
         "whole number"},
        {"missions.json", [](Json& j) { j["missions"][8]["picture"] = "kidney"; }, "\"picture\""},
        {"missions.json", [](Json& j) { j["RandomLoadingtexts"] = Json::array(); },
         "\"RandomLoadingtexts\""},
        {"themes.json", [](Json& j) { j["themes"][1]["palette"] = "moon"; }, "theme 2"},
        {"themes.json", [](Json& j) { j["themes"][0]["sunEuler"] = {1}; }, "\"sunEuler\""},
        {"themes.json", [](Json& j) { j["themes"].erase(4); }, "mission 9"},  // its theme is gone
    };
    for (const Case& k : cases) {
        // Taken from PRIMAL_ASSETS_DIR and not from assetsDir(), because PRIMAL_ASSETS now points
        // at the very folder being repaired.
        std::filesystem::copy_file(std::filesystem::path(PRIMAL_ASSETS_DIR) / k.file, dir / k.file,
                                   std::filesystem::copy_options::overwrite_existing);
        edit(k.file, k.change);
        std::string message = error();
        EXPECT_NE(message.find(k.mentions), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        std::filesystem::copy_file(std::filesystem::path(PRIMAL_ASSETS_DIR) / k.file, dir / k.file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(error(), "");  // the restored copies read again
}

TEST_F(BrokenTables, MissingOrUnreadableFilesAreNamed) {
    std::filesystem::remove(dir / "themes.json");
    EXPECT_NE(error().find("themes.json is missing"), std::string::npos);
    // The file exists again but does not parse, so this failure must be told apart from the
    // missing file above.
    std::ofstream(dir / "themes.json") << "{ not json";
    EXPECT_NE(error().find("not valid JSON"), std::string::npos);
}

}  // namespace

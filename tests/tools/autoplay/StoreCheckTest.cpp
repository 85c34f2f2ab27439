// The check a chaos run ends with: it must flag every unsound store and pass a sound one.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "menus/Upgradepage.h"
#include "platform/services/Prefs.h"
#include "support/World.h"
#include "tools/autoplay/Chaos.h"

namespace {

// One value to store and the verdict expected for it. An empty key stores nothing, and the type
// held by the variant decides between SetInt and SetString.
struct StoreCase {
    const char* what;
    std::string key;
    std::variant<int, std::string> value;
    bool sound;
};

TEST(StoreCheck, FlagsWhatAChaosRunMustNeverLeave) {
    const std::string guns30(30, '0');
    // The cases sit on both sides of each limit: 29, 30 and 31 gun characters, and 0, 31 and 32
    // missions. The stray character case is 1 + 28 + 1 = 30 long, so only its content is wrong.
    const std::vector<StoreCase> cases{
        {"a fresh profile", "", 0, true},
        {"no cash", Upgradepage::Totalcash, 0, true},
        {"cash below zero", Upgradepage::Totalcash, -1, false},
        {"every gun owned", Upgradepage::Gunsunlocked, std::string(30, '1'), true},
        {"a gun string too short", Upgradepage::Gunsunlocked, std::string(29, '1'), false},
        {"a gun string too long", Upgradepage::Gunsunlocked, guns30 + "0", false},
        {"a stray character", Upgradepage::Gunsunlocked, "1" + std::string(28, '0') + "x", false},
        {"all missions open", Upgradepage::Totalmissionsunlocked, 31, true},
        {"no mission open", Upgradepage::Totalmissionsunlocked, 0, false},
        {"past the last mission", Upgradepage::Totalmissionsunlocked, 32, false},
    };
    for (const StoreCase& c : cases) {
        // A new world for each case brings an empty store, so a bad value from one case cannot be
        // reported in the next.
        testing_support::World world;
        if (!c.key.empty()) {
            if (const int* n = std::get_if<int>(&c.value))
                services::Prefs::SetInt(c.key, *n);
            else
                services::Prefs::SetString(c.key, std::get<std::string>(c.value));
        }
        std::vector<std::string> problems = tools::storeProblems();
        EXPECT_EQ(problems.empty(), c.sound) << c.what;
        // The emptiness test keeps front() valid when the expectation above has already failed.
        // Looking for the key ensures the problem reported is about the value just stored.
        if (!c.sound && !problems.empty()) {
            EXPECT_NE(problems.front().find(c.key), std::string::npos) << c.what;
        }
    }
}

}  // namespace

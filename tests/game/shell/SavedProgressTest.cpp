/*
 * Checks how cash, owned guns and unlocked missions are written to and read back from saved
 * preferences. Each test starts with an empty in-memory store, sets up keys directly or through
 * `Initializedata`, calls the `Upgradepage` functions and then compares the stored values. Owned
 * guns are one string with a character per gun, while the selected gun and the key names are
 * static variables outside the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "menus/Upgradepage.h"
#include "platform/engine/core/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "support/World.h"

namespace {

using services::Entry;
using services::Prefs;

class SavedProgress : public ::testing::Test {
  protected:
    SavedProgress() { Prefs::install(store); }
    ~SavedProgress() override { Prefs::install(nullptr); }

    testing_support::World world;
    std::shared_ptr<services::MemoryStore> store = std::make_shared<services::MemoryStore>();
};

TEST_F(SavedProgress, FirstRunWritesExactlyTheFiveMainKeys) {
    Upgradepage::Initializedata();

    // The exact count catches an extra key that the checks by name would not notice.
    auto entries = store->entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100000000000000000000000000000");
    EXPECT_EQ(store->find("Totalcash")->kind, Entry::Kind::Int);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("Totalcash", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Totalmissionsunlocked"), 1);
    EXPECT_EQ(Prefs::GetInt("Sensitivityvalue"), 3);
    EXPECT_EQ(store->find("Upgradesextended")->kind, Entry::Kind::Int);
    EXPECT_EQ(Prefs::GetInt("Upgradesextended", -1), 0);
}

TEST_F(SavedProgress, InitialisingAgainNeverOverwrites) {
    Prefs::SetInt("Totalcash", 5000);
    Prefs::SetString("Gunsunlocked", "110100000000000000000000000001");
    Prefs::SetInt("Totalmissionsunlocked", 12);
    Upgradepage::Initializedata();
    Upgradepage::Initializedata();

    EXPECT_EQ(Upgradepage::CheckCash(), 5000);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "110100000000000000000000000001");
    EXPECT_EQ(Prefs::GetInt("Totalmissionsunlocked"), 12);
    // This key was not set above, so it still gets its default although the other keys are kept.
    EXPECT_EQ(Prefs::GetInt("Sensitivityvalue"), 3);
}

TEST_F(SavedProgress, CashOperationsReadAddAndWriteWithoutFloor) {
    EXPECT_EQ(Upgradepage::CheckCash(), 0);  // missing key
    Upgradepage::Addcash(1500);
    Upgradepage::Addcash(250);
    EXPECT_EQ(Prefs::GetInt("Totalcash"), 1750);
    Upgradepage::Deductcash(1750);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    // Spending more than the balance is not refused here: 0 - 10 is stored as -10, so a caller
    // that must prevent debt has to compare first.
    Upgradepage::Deductcash(10);
    EXPECT_EQ(Upgradepage::CheckCash(), -10);
}

TEST_F(SavedProgress, CashStopsAtTheEndsOfItsRangeInsteadOfWrapping) {
    struct Case {
        int before;
        void (*op)(int);
        int amount;
        int expect;
    };
    // 2147483600 + 500 would be 2147484100, above the largest int, 2147483647. Deducting `INT_MIN`
    // from 0 would give 2147483648, one too many, so negating the amount as an int first would
    // overflow.
    const Case cases[] = {
        {2147483600, Upgradepage::Addcash, 500, INT_MAX},  // a large balance plus the gift
        {INT_MAX, Upgradepage::Addcash, 1, INT_MAX},
        {INT_MAX - 10, Upgradepage::Addcash, 10, INT_MAX},
        {-2147483000, Upgradepage::Addcash, INT_MIN, INT_MIN},
        {INT_MIN + 5, Upgradepage::Deductcash, 10, INT_MIN},
        {0, Upgradepage::Deductcash, INT_MIN, INT_MAX},  // taking away the most negative
    };
    for (const Case& c : cases) {
        Prefs::SetInt("Totalcash", c.before);
        c.op(c.amount);
        EXPECT_EQ(Upgradepage::CheckCash(), c.expect) << c.before << " and " << c.amount;
    }
}

TEST_F(SavedProgress, MissionCountOfZeroOrLessIsBroughtToOneAndLogged) {
    for (int stored : {0, -7, INT_MIN}) {
        // Cleared for each value, so the message found below belongs to this round.
        engine::Log::clear();
        Prefs::SetInt("Totalmissionsunlocked", stored);
        Upgradepage::Initializedata();
        EXPECT_EQ(Prefs::GetInt("Totalmissionsunlocked"), 1) << stored;
        EXPECT_TRUE(engine::Log::contains("Totalmissionsunlocked was " + std::to_string(stored)));
    }
}

TEST_F(SavedProgress, UnlockingAGunSetsOnlyItsCharacterAndSelectsIt) {
    Upgradepage::Initializedata();
    // Gun numbers count from zero, so gun 3 is the fourth character.
    Upgradepage::Unlockbikenow(3);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100100000000000000000000000000");
    EXPECT_EQ(Upgradepage::Gunindexvalue, 3);
    EXPECT_TRUE(Upgradepage::IsGunOwned(3));
    EXPECT_FALSE(Upgradepage::IsGunOwned(2));

    // The selection is moved away first, to show that unlocking an owned gun selects it again
    // while the string stays the same.
    Upgradepage::Gunindexvalue = 0;
    Upgradepage::Unlockbikenow(3);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100100000000000000000000000000");
    EXPECT_EQ(Upgradepage::Gunindexvalue, 3);

    Upgradepage::Unlockbikenow(29);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100100000000000000000000000001");
}

TEST_F(SavedProgress, UnlockingOutsideTheGunListChangesNothing) {
    Upgradepage::Initializedata();
    // -1 and 30 lie just outside the valid range of 0 to 29.
    for (int bad : {-1, 30, 1000}) {
        Upgradepage::Unlockbikenow(bad);
        EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "100000000000000000000000000000") << bad;
        EXPECT_EQ(Upgradepage::Gunindexvalue, 0) << bad;
    }
    EXPECT_TRUE(engine::Log::contains("Unlockbikenow"));
}

TEST_F(SavedProgress, UnlockingOnADamagedShortStringKeepsOwnedGunsAndRestoresTheLength) {
    // `Initializedata` is not called, so the unlock itself meets the four-character string. It
    // must keep "1010", fill up with zeros to 30 characters and set character 7.
    Prefs::SetString("Gunsunlocked", "1010");
    Upgradepage::Unlockbikenow(7);
    EXPECT_EQ(Prefs::GetString("Gunsunlocked"), "101000010000000000000000000000");
}

TEST_F(SavedProgress, KeyNamesAndSelectedGunComeBackOnANewRun) {
    Upgradepage::Gunindexvalue = 7;
    // The key names can be changed at run time, and a changed one would send reads and writes to
    // another entry. The reset must therefore restore the names along with the selection.
    Upgradepage::Totalcash = "Other";
    engine::StaticState::resetAll();
    EXPECT_EQ(Upgradepage::Gunindexvalue, 0);
    EXPECT_EQ(Upgradepage::Totalcash, "Totalcash");
    EXPECT_EQ(Upgradepage::Resumepagetype, "Upgradesextended");
}

}  // namespace

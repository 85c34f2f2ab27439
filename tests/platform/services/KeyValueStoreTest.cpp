/*
 * Holds a memory store and a SQLite store to one contract, then checks the static Prefs calls that
 * sit on top of a store. The shared cases are written once against KeyValueStore and run for both
 * kinds through a fixture that builds a fresh store in its own temporary folder. They cover exact
 * values, defaults, the kind of an entry, order and grouped writes. The Prefs cases change the
 * installed store and the engine's static state, so they set up what they rely on first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>

#include "TempDir.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Prefs.h"
#include "platform/services/SqliteStore.h"

using services::Entry;
using services::KeyValueStore;
using services_test::TempDir;

namespace {

// The same contract holds for the memory store and the SQLite file.
struct StoreKind {
    // Becomes the suffix of the test names, so it may hold only letters, digits and underscores.
    const char* name;
    // Builds the store for one test. The SQLite kind puts its file in the given folder, and the
    // memory kind ignores it.
    std::function<std::shared_ptr<KeyValueStore>(const TempDir&)> make;
};

class EveryStore : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        store = GetParam().make(dir);
    }
    // Declared before store because members are destroyed in reverse: the fixture gives up its
    // store before the folder object goes away.
    TempDir dir;
    std::shared_ptr<KeyValueStore> store;
};

TEST_P(EveryStore, ValuesRoundTripExactly) {
    const std::int32_t ints[] = {0, 1, -1, 5000, INT_MIN, INT_MAX};
    for (std::int32_t v : ints) {
        // The default of 77 isn't among the values, so a lost write can't pass as a correct read.
        store->setInt("Totalcash", v);
        EXPECT_EQ(store->getInt("Totalcash", 77), v);
    }
    // Covers the empty text, bytes outside ASCII, a zero byte in the middle (hence the explicit
    // length of 3), a long value, and quotes that would break a statement pasted together from
    // text.
    const std::string texts[] = {"",
                                 "true",
                                 "100000000000000000000000000000",
                                 "Gr\xc3\xbc\xc3\x9f",
                                 std::string("a\0b", 3),
                                 std::string(10000, 'x'),
                                 "'); DROP TABLE entries; --"};
    for (const std::string& v : texts) {
        store->setString("Gunsunlocked", v);
        EXPECT_EQ(store->getString("Gunsunlocked", "default"), v);
    }
}

TEST_P(EveryStore, MissingKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store->getInt("SessionCount"), 0);
    EXPECT_EQ(store->getInt("LastShownMGIndex", -1), -1);
    EXPECT_EQ(store->getString("IsRated"), "");
    EXPECT_EQ(store->getString("Infraredhelp", "Notshown"), "Notshown");
    EXPECT_FALSE(store->hasKey("IsRated"));
    // Keys are case-sensitive.
    store->setInt("Totalcash", 10);
    EXPECT_FALSE(store->hasKey("totalcash"));
    EXPECT_EQ(store->getInt("totalcash", -5), -5);
}

TEST_P(EveryStore, WritingTheOtherKindReplacesTheEntryAndItsKind) {
    store->setString("Flag", "true");
    EXPECT_EQ(store->getInt("Flag", 9), 9);  // text read as int: the default
    store->setInt("Flag", 4);
    EXPECT_TRUE(store->hasKey("Flag"));
    EXPECT_EQ(store->getInt("Flag", 9), 4);
    // The same holds the other way round: a number read as text gives the default and isn't
    // converted to "4".
    EXPECT_EQ(store->getString("Flag", "none"), "none");
    ASSERT_EQ(store->entries().size(), 1u);
    // The half of an entry that its kind doesn't use is reset, so the old text "true" must not
    // linger here.
    EXPECT_EQ(store->entries()[0], (Entry{"Flag", Entry::Kind::Int, 4, ""}));
    store->setString("Flag", "false");
    EXPECT_EQ(store->entries()[0], (Entry{"Flag", Entry::Kind::Text, 0, "false"}));
}

TEST_P(EveryStore, DeleteRemovesOnlyThatKey) {
    store->setInt("A", 1);
    store->setString("B", "b");
    store->deleteKey("A");
    // Deleting a missing key is a quiet no-op.
    store->deleteKey("Never written");
    EXPECT_FALSE(store->hasKey("A"));
    EXPECT_EQ(store->getString("B"), "b");
}

TEST_P(EveryStore, EntriesAreSortedByKeyBytes) {
    store->setInt("b", 2);
    store->setString("Z", "z");
    store->setInt("a", 1);
    // By byte value "Z" (0x5A) comes before "a" (0x61); an order that ignores case would put it
    // last.
    std::vector<Entry> want = {{"Z", Entry::Kind::Text, 0, "z"},
                               {"a", Entry::Kind::Int, 1, ""},
                               {"b", Entry::Kind::Int, 2, ""}};
    EXPECT_EQ(store->entries(), want);
}

TEST_P(EveryStore, AGroupReadsItsOwnWritesAndAnExceptionUndoesAllOfIt) {
    store->setInt("Totalcash", 5000);
    store->setString("Gunsunlocked", "100000000000000000000000000000");
    store->setInt("Gone", 1);
    {
        services::StoreTransaction purchase(*store);
        store->setString("Gunsunlocked", "110000000000000000000000000000");
        {
            services::StoreTransaction inner(*store);  // joins the outer group
            // Reads 5000 and writes 4000 inside the open group. The end of the inner group must
            // not close the outer one, which still covers the checks that follow.
            store->setInt("Totalcash", store->getInt("Totalcash") - 1000);
        }
        EXPECT_EQ(store->getInt("Totalcash"), 4000);
    }
    EXPECT_EQ(store->getInt("Totalcash"), 4000);
    EXPECT_EQ(store->getString("Gunsunlocked"), "110000000000000000000000000000");

    const std::vector<Entry> before = store->entries();
    // Unwinding destroys the transaction before the handler is entered, so the undo is complete
    // when entries() is compared. It has to reverse a change (Totalcash back from 0 to 4000), an
    // added key (New) and a deletion (Gone).
    try {
        services::StoreTransaction purchase(*store);
        store->setInt("Totalcash", 0);
        store->setString("New", "x");
        store->deleteKey("Gone");
        throw std::runtime_error("the purchase broke half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->entries(), before);
}

// Runs the shared cases once per store kind; the last function names them after the kind instead
// of a number.
INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const TempDir&) { return std::make_shared<services::MemoryStore>(); }},
        StoreKind{"Sqlite",
                  [](const TempDir& d) { return services::SqliteStore::openIn(d.path()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Prefs, WithoutAStoreUsesMemoryAndSaysSoOnce) {
    engine::Log::setEchoToStderr(false);
    // Drops any implicit store left by an earlier test, along with the memory of having logged
    // about it; otherwise the single line expected below might not appear.
    engine::StaticState::resetAll();
    services::Prefs::install(nullptr);
    engine::Log::clear();
    services::Prefs::SetInt("Totalcash", 5);
    EXPECT_EQ(services::Prefs::GetInt("Totalcash"), 5);
    EXPECT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("no progress store installed"));
    // A new run starts from an empty implicit store.
    engine::StaticState::resetAll();
    EXPECT_FALSE(services::Prefs::HasKey("Totalcash"));
}

TEST(Prefs, CallsGoToTheInstalledStoreWhichOutlivesAReset) {
    auto store = std::make_shared<services::MemoryStore>();
    services::Prefs::install(store);
    services::Prefs::SetString("IsRated", "true");
    services::Prefs::SetInt("SessionCount", 3);
    services::Prefs::DeleteKey("SessionCount");
    engine::StaticState::resetAll();
    // Compares addresses: after the reset, Prefs must still use this very object and not a copy or
    // a new store.
    EXPECT_EQ(&services::Prefs::store(), store.get());
    EXPECT_EQ(store->getString("IsRated"), "true");
    EXPECT_FALSE(store->hasKey("SessionCount"));
    EXPECT_EQ(services::Prefs::GetString("IsRated"), "true");
    EXPECT_TRUE(services::Prefs::HasKey("IsRated"));
    services::Prefs::install(nullptr);
    // With the store taken out, Prefs falls back to an implicit one that knows nothing of the
    // earlier keys.
    EXPECT_FALSE(services::Prefs::HasKey("IsRated"));
}

}  // namespace

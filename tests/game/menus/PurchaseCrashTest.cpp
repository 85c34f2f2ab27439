#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "MenuFixture.h"
#include "platform/services/SqliteStore.h"
#include "support/FaultyVfs.h"

namespace {

using services::Prefs;
using services::SqliteStore;

class PurchaseCrash : public menutest::MenuScene {
  protected:
    void SetUp() override {
        build(false);
        openArmoury(1);
        dir = std::filesystem::temp_directory_path() /
              ("primal-purchase-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Syncs are skipped here too (count only, never kill): the test is about kills.
        testing_support::FaultyVfs::install();
        testing_support::FaultyVfs::killAtOperation(0);
    }
    void TearDown() override {
        testing_support::FaultyVfs::remove();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path file() const { return dir / SqliteStore::kFileName; }
    void removeStore() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file().string() + suffix);
    }

    std::filesystem::path dir;
};

// Gun g costs g x 1000. The child buys guns 1..29 in turn on the real store file and is
// killed at its nth file operation, for every n until a run finishes without being killed.
// After each kill the file must show: a gun owned only if it was paid for, exactly once, and
// the cash never above the start.
TEST_F(PurchaseCrash, AKillAnywhereInAPurchaseNeverGivesAGunAwayOrCashBack) {
    constexpr int kGuns = Upgradepage::kGunCount - 1;
    constexpr int kStartCash = 1000 * kGuns * (kGuns + 1) / 2 + 777;
    const std::string firstGuns = Upgradepage::kFirstRunGuns;

    int killed = 0;
    for (std::int64_t n = 1;; ++n) {
        removeStore();
        {
            SqliteStore seed(file());
            seed.setString("Gunsunlocked", firstGuns);
            seed.setInt("Totalcash", kStartCash);
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = std::make_shared<SqliteStore>(file());
            Prefs::install(store);
            testing_support::FaultyVfs::killAtOperation(n);
            for (int g = 1; g <= kGuns; ++g) {
                Upgradepage::Gunindexvalue = g;
                armoury->Purchasegunnow();
            }
            ::_exit(Upgradepage::CheckCash() == 777 ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's purchases went wrong";
            break;  // n is past the last operation of the purchases
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "at " << n;
        ++killed;

        SqliteStore after(file());
        std::string owned = after.getString("Gunsunlocked");
        int cash = after.getInt("Totalcash", -1);
        ASSERT_EQ(owned.size(), firstGuns.size()) << "at " << n;
        int paidFor = 0;
        for (int g = 1; g < static_cast<int>(owned.size()); ++g)
            if (owned[static_cast<std::size_t>(g)] == '1') paidFor += 1000 * g;
        ASSERT_LE(cash, kStartCash) << "cash went up, killed at operation " << n;
        ASSERT_EQ(cash + paidFor, kStartCash)
            << "guns " << owned << " and cash " << cash << " disagree, killed at operation " << n;
    }
    // The kills must have landed all through the purchases, not only before the first.
    EXPECT_GE(killed, 200);
}

}  // namespace

/*
 * Fetches the remote XML documents and pictures over real HTTP from a local server and checks what
 * ends up in the game manager. A test serves its paths, calls make() for a fresh world whose
 * manager points at that server, and steps frames until the loader's records or the manager's
 * fields show a result. Documents are applied piece by piece up to the first fault, so many checks
 * compare values written before the stop with values that must stay untouched after it. The
 * remaining tests cover pictures, failed transfers and the offline case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "monetisation/Crosspromotion.h"
#include "monetisation/XMLLoadHandler.h"
#include "platform/engine/core/Image.h"
#include "platform/engine/core/ImageCodec.h"
#include "platform/engine/core/Log.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"
#include "shell/AdManager.h"
#include "support/LocalHttpServer.h"
#include "support/World.h"

namespace {

using testing_support::LocalHttpServer;
using Source = XMLLoadHandler::Source;

// A whole common document; each case swaps one piece of it.
const std::string kCommon = R"(<?xml version="1.0"?>
<GameData>
  <AdType RotationType="1_2_3" RotationRewardType="2_3"/>
  <PopUpLvls RateInLvls="3_7_12" ShareInLvls="4_9" Unlockupgradevideo="2_5"/>
  <Coins RateCoins="150" ShareCoins="175"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="1.5" lfaddelay="2" prelfdelay="0.5" upldelay="3"/>
  <shareLink urlFB="https://share.example/game"/>
  <AdIn pages="1_2_3_4_5_6" startFrom="2"/>
  MOREGAMES
</GameData>)";

// Builds a variant of kCommon with the first occurrence of `from` replaced by `to`. `from` must
// occur in the document exactly as written, because std::string::replace throws when find has
// returned npos. An empty `from` changes nothing.
std::string common(const std::string& from, const std::string& to,
                   const std::string& moregames = "") {
    std::string doc = kCommon;
    if (!from.empty()) doc.replace(doc.find(from), from.size(), to);
    // The placeholder is nine characters long and is always replaced, so with the default argument
    // it simply disappears from the document.
    doc.replace(doc.find("MOREGAMES"), 9, moregames);
    return doc;
}

// Returns the bytes of a PNG of the given size. The codec writes to a path, so the picture goes
// through a temporary file and is read back. The size is part of the file name, which keeps
// pictures of different sizes apart.
std::string png(int w, int h) {
    auto img = engine::Image::make(w, h);
    std::string path =
        ::testing::TempDir() + "/remote-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    engine::ImageCodec::writePng(*img, path);
    FILE* f = std::fopen(path.c_str(), "rb");
    // Filled in blocks of up to 4096 bytes. Only the n bytes actually read are appended, and a
    // read of 0 ends the loop.
    std::string bytes;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

/// The game manager and the loader over real HTTP, against a server of the test's own. Each
/// make() is a new run.
class RemoteDocuments : public ::testing::Test {
  protected:
    using Setup = std::function<void(AdManager&, XMLLoadHandler&)>;

    void make(const Setup& setup = {}) {
        lists.clear();
        // The old world is destroyed before the new one is constructed. Assigning the new pointer
        // alone would build the second world while the first was still alive.
        world.reset();
        world = std::make_unique<testing_support::World>();
        // Installed before the game objects are built, so that the loader's first request already
        // goes through real HTTP.
        services::Http::install(std::make_shared<services::CurlHttp>());
        services::Prefs::SetString("IsGotWelcomeGift", "true");
        // Each published list adds its entry count, so the size of `lists` tells how often a list
        // was published and its values how long each one was.
        Crosspromotion::Moregameslist.addListener([this](int count) { lists.push_back(count); });
        world->build([&] {
            auto& root = world->create("Gamemanager");
            manager = &root.addComponent<AdManager>();
            manager->Remotebaseurl = server.base();
            // The category decides which menu-ad document is fetched; with Action it is
            // Action.xml.
            manager->Game_Category = AdManager::GameCategory::Action;
            loader = &root.addComponent<XMLLoadHandler>();
            loader->Fetchtimeout = 1.0f;
            // Runs last, so a test can override anything set above, such as the address and the
            // timeout, and can plant values before a fetched document is applied.
            if (setup) setup(*manager, *loader);
        });
    }
    // The world goes first, while its transport is still installed. The server is a member and is
    // destroyed only after this body, so it outlives the loader that talks to it.
    ~RemoteDocuments() override {
        world.reset();
        services::Http::install(nullptr);
    }
    /// Steps frames until `done` holds (at most a few seconds of real time).
    bool until(const std::function<bool()>& done) {
        // Measured on the real clock, because the answers come over real sockets and do not follow
        // simulated time.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        // The condition is tested before the deadline and before any step, so one that already
        // holds returns true without moving the world.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// The record of the fetched document `document`, null until it has one.
    const XMLLoadHandler::Documentrecord* fetched(const std::string& document) const {
        // The source is compared as well as the name, so a record of the same document from
        // elsewhere does not count as fetched. The pointer refers into Records and must not be
        // used once that list is cleared or changed.
        for (const auto& r : loader->Records)
            if (r.document == document && r.source == Source::Fetched) return &r;
        return nullptr;
    }
    const XMLLoadHandler::Documentrecord* waitFor(const std::string& document) {
        // The result is ignored on purpose: after a timeout the lookup below returns null, which
        // callers check before they use the record.
        until([&] { return fetched(document) != nullptr; });
        return fetched(document);
    }

    LocalHttpServer server;
    std::unique_ptr<testing_support::World> world;
    AdManager* manager = nullptr;
    XMLLoadHandler* loader = nullptr;
    std::vector<int> lists;
};

// Elements and attributes take effect in order, and the first fault ends the work. `stoppedat`
// names the element where that happened; earlier values stay applied and later ones are never
// read.
TEST_F(RemoteDocuments, CommonDocumentAppliesUpToItsFirstFault) {
    struct Case {
        const char* what;
        std::string document;
        std::function<void(AdManager&, const XMLLoadHandler::Documentrecord&)> check;
    };
    const std::vector<Case> cases = {
        {"whole", common("", ""),
         [](AdManager& m, const auto& r) {
             EXPECT_TRUE(r.whole);
             EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{3, 7, 12}));
             EXPECT_EQ(m.SharingPopInLevels, (std::vector<int>{4, 9}));
             EXPECT_EQ(m.Watchvideoupgradelevelcomplete, (std::vector<int>{2, 5}));
             EXPECT_EQ(m.RateCoins, 150);
             EXPECT_EQ(m.ShareCoins, 175);
             EXPECT_EQ(m.RotationVideoAdsList, (std::vector<int>{2, 3}));
             EXPECT_EQ(m.RateDesc, "Rate us");
             EXPECT_FLOAT_EQ(m.LcAdDelay, 1.5f);
             // This value comes from upldelay, the only attribute of Addelay that is 3; lfaddelay
             // is 2.
             EXPECT_FLOAT_EQ(m.LsAdDelay, 3.0f);
             EXPECT_EQ(m.ShareUrl, "https://share.example/game");
             EXPECT_EQ(m.AdInPages, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
             EXPECT_EQ(m.AdsStartFromSession, 2);
         }},
        {"empty RateInLvls empties its list and stops there",
         common("RateInLvls=\"3_7_12\"", "RateInLvls=\"\""),
         [](AdManager& m, const auto& r) {
             EXPECT_EQ(r.stoppedat, "PopUpLvls");
             // The attribute is present, so its list is cleared before the fault is found.
             // ShareInLvls and Coins come later and are not reached, which leaves the planted 99
             // and a RateCoins of 0.
             EXPECT_TRUE(m.RatingPopInLevels.empty());
             EXPECT_EQ(m.SharingPopInLevels, (std::vector<int>{99}));
             EXPECT_EQ(m.RateCoins, 0);
         }},
        {"missing RateInLvls changes no list", common("RateInLvls=\"3_7_12\"", ""),
         [](AdManager& m, const auto& r) {
             EXPECT_EQ(r.stoppedat, "PopUpLvls");
             // Here the attribute is absent, so the fault comes before the list is touched and the
             // planted 99 survives. An empty attribute, by contrast, clears the list.
             EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{99}));
         }},
        {"an item that is not a number keeps the items before it",
         common("ShareInLvls=\"4_9\"", "ShareInLvls=\"4__9\""),
         [](AdManager& m, const auto& r) {
             EXPECT_EQ(r.stoppedat, "PopUpLvls");
             EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{3, 7, 12}));
             // "4__9" splits into "4", an empty item and "9". The 4 is stored, the empty item is
             // the fault, and the 9 is never read.
             EXPECT_EQ(m.SharingPopInLevels, (std::vector<int>{4}));
         }},
        {"pages 1_2_0_4 keeps entries 4 and 5",
         common("pages=\"1_2_3_4_5_6\"", "pages=\"1_2_0_4\""),
         [](AdManager& m, const auto& r) {
             EXPECT_TRUE(r.whole);
             // Four items fill indexes 0 to 3. Indexes 4 and 5 keep what the manager already held,
             // 0 and 6, and a list that is too short is no fault.
             EXPECT_EQ(m.AdInPages, (std::array<int, 6>{1, 2, 0, 4, 0, 6}));
         }},
        {"seven pages write six and stop before startFrom and more games",
         common(
             "pages=\"1_2_3_4_5_6\"", "pages=\"6_5_4_3_2_1_7\"",
             R"(<moregames mgImgLink1="https://x.example/a.png" mgLinkto1="https://x.example/a"/>)"),
         [](AdManager& m, const auto& r) {
             EXPECT_EQ(r.stoppedat, "AdIn");
             // The array has six places, so the six items 6 to 1 are written and the seventh is
             // the fault. startFrom and the moregames element come after it, so the session stays
             // 0 and the old link remains.
             EXPECT_EQ(m.AdInPages, (std::array<int, 6>{6, 5, 4, 3, 2, 1}));
             EXPECT_EQ(m.AdsStartFromSession, 0);
             EXPECT_EQ(m.MgImgLinkList, (std::vector<std::string>{"old"}));
         }},
        {"a provider code above 4 is not a rotation",
         common("RotationType=\"1_2_3\"", "RotationType=\"1_9\""),
         [](AdManager& m, const auto& r) {
             EXPECT_EQ(r.stoppedat, "AdType");
             // The 1 is stored before the 9 is refused. AdType is the first element of the
             // document, so nothing after it is applied and RateDesc stays empty.
             EXPECT_EQ(m.RotationAdsList, (std::vector<int>{1}));
             EXPECT_EQ(m.RateDesc, "");
         }},
        {"moregames without pictures empties all three lists",
         common("", "", R"(<moregames mgLinkto1="https://x.example/a"/>)"),
         [](AdManager& m, const auto& r) {
             EXPECT_TRUE(r.whole);
             // The planted "old" is gone: the element was read and its lists were cleared. A link
             // without a picture makes no entry, and this is not a fault either.
             EXPECT_TRUE(m.MgImgLinkList.empty());
             EXPECT_TRUE(m.MgLinkToList.empty());
             EXPECT_TRUE(m.MgImgList.empty());
         }},
        {"not XML applies nothing", "<GameData><PopUpLvls RateInLvls=",
         [](AdManager& m, const auto& r) {
             // Text that cannot be parsed is recorded as stopping at the root element, before any
             // value is touched.
             EXPECT_EQ(r.stoppedat, "GameData");
             EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{99}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.serve("/allcomman.xml", c.document);
        // The planted 99 and "old" make an untouched list distinguishable from one that was
        // emptied or rewritten.
        make([](AdManager& m, XMLLoadHandler&) {
            m.RatingPopInLevels = {99};
            m.SharingPopInLevels = {99};
            m.MgImgLinkList = {"old"};
        });
        const auto* record = waitFor("allcomman.xml");
        ASSERT_NE(record, nullptr);
        // Expected even for the text that is not XML: it says that the document arrived and was
        // processed, while `whole` tells whether it was used to its end. A failed transfer leaves
        // it false.
        EXPECT_TRUE(record->applied);
        c.check(*manager, *record);
    }
}

// A new provider list must not inherit the position or the waiting time of the old one, so both
// are set afresh when the document is applied.
TEST_F(RemoteDocuments, ProviderListsRestartTheRotationsAndTheSpacing) {
    server.serve("/allcomman.xml", common("RotationType=\"1_2_3\"", "RotationType=\"0_4_2\""));
    make();
    // Planted before the document arrives, so that the reset below is visible.
    manager->LastAdShownTime = 500.0f;
    ASSERT_NE(waitFor("allcomman.xml"), nullptr);
    EXPECT_EQ(manager->RotationAdsList, (std::vector<int>{0, 4, 2}));
    // The new list is {0, 4, 2}. Its first entry, code 0, is passed over, so the rotation starts
    // at the 4.
    EXPECT_EQ(manager->RotationAdsList[manager->AdIndexAtRAdsList], 4);
    // Places the last ad one full AdDelay before time zero, so that the spacing does not hold back
    // the next ad.
    EXPECT_EQ(manager->LastAdShownTime, -static_cast<float>(manager->AdDelay));
}

TEST_F(RemoteDocuments, MenuAdElementOfTheGameElseCommon) {
    struct Case {
        const char* what;
        std::string document;
        std::string linkto;  // expected MenuAdLinkTo
        bool whole;
    };
    // Hides the function of the same name inside this test. The element is complete, as its empty
    // mimg still counts as present.
    const std::string common =
        R"(<common mimg="" linkto="https://c.example/" MgLink="https://c.example/mg" exitLink="https://c.example/exit"/>)";
    // The game's own element wins when both exist, and `common` is the fallback. With linkto
    // missing, or with neither element there, MenuAdLinkTo keeps the planted "before".
    const std::vector<Case> cases = {
        {"only common", "<games>" + common + "</games>", "https://c.example/", true},
        {"the game's own element first",
         R"(<games><com.primalscope.hunter mimg="" linkto="https://own.example/" MgLink="m" exitLink="e"/>)" +
             common + "</games>",
         "https://own.example/", true},
        {"an attribute missing stops there",
         R"(<games><common mimg="" MgLink="m" exitLink="e"/></games>)", "before", false},
        {"neither element", "<games><other mimg=\"\"/></games>", "before", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.serve("/Action.xml", c.document);
        make([](AdManager& m, XMLLoadHandler&) { m.MenuAdLinkTo = "before"; });
        int pages = 0;
        // Added after make() but before waitFor steps the world, so the signal raised when the
        // document is applied is counted.
        Crosspromotion::Webviewpages.addListener([&] { ++pages; });
        const auto* record = waitFor("Action.xml");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->whole, c.whole);
        EXPECT_EQ(manager->MenuAdLinkTo, c.linkto);
        EXPECT_EQ(pages, c.whole ? 1 : 0);  // the web-view pages load only after a whole element
    }
}

// The menu waits for both the picture and the end of the splash, so the arrival of the picture
// alone must not open it.
TEST_F(RemoteDocuments, MenuAdPictureOpensTheMenuOnceTheSplashIsOver) {
    server.serve("/Action.xml",
                 R"(<games><common mimg=")" + server.url("/menuad.png") +
                     R"(" linkto="https://c.example/" MgLink="m" exitLink="e"/></games>)");
    server.serve("/menuad.png", png(64, 32));
    make();
    std::shared_ptr<const engine::Image> handed;
    Crosspromotion::Menuadtexture.addListener([&](auto img) { handed = img; });
    ASSERT_TRUE(until([&] { return manager->menuAdImg != nullptr; }));
    EXPECT_EQ(manager->menuAdImg->width, 64);
    // Compares pointers: the listener gets the very image the manager holds, not a copy of it.
    EXPECT_EQ(handed, manager->menuAdImg);
    EXPECT_FALSE(manager->IsMenuLoaded);
    // Simulated time, in addition to the frames already stepped while the picture was loading.
    world->stepSeconds(2.1f);
    EXPECT_TRUE(manager->IsMenuLoaded);  // long before the 8 s wait
}

// Two entries that name the same picture share one request and one image, but each keeps its own
// link.
TEST_F(RemoteDocuments, PicturesAtOneAddressAreFetchedOnce) {
    const std::string pic = server.url("/same.png");
    server.serve("/same.png", png(16, 16));
    server.serve(
        "/allcomman.xml",
        common("", "",
               "<moregames mgImgLink1=\"" + pic + "\" mgImgLink2=\"" + pic +
                   "\" mgLinkto1=\"https://x.example/1\" mgLinkto2=\"https://x.example/2\"/>"));
    make();
    ASSERT_TRUE(until([&] { return !lists.empty(); }));
    // One list was published, and it holds two entries.
    EXPECT_EQ(lists, (std::vector<int>{2}));
    EXPECT_EQ(server.hits("/same.png"), 1);
    ASSERT_EQ(manager->MgImgList.size(), 2u);
    EXPECT_NE(manager->MgImgList[0], nullptr);
    // The same image object, not a second decoding of the same bytes.
    EXPECT_EQ(manager->MgImgList[1], manager->MgImgList[0]);
    auto entries = Crosspromotion::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].linkto, "https://x.example/2");
}

// Pictures are fetched one after another, and a refused one ends the chain. Whether a list is
// still published depends on whether the refused entry was the last.
TEST_F(RemoteDocuments, ABadPictureStopsTheChainAndOnlyAWebAddressIsFetched) {
    // One pixel over the width limit, though the file itself stays small.
    server.serve("/big.png", png(4097, 1));
    server.serve("/ok.png", png(8, 8));
    server.serve(
        "/allcomman.xml",
        common("", "",
               "<moregames mgImgLink1=\"" + server.url("/ok.png") +
                   "\" mgImgLink2=\"file:///etc/passwd\" mgImgLink3=\"" + server.url("/big.png") +
                   "\" mgLinkto1=\"a\" mgLinkto2=\"b\" mgLinkto3=\"c\"/>"));
    make();
    // The list has its full size before the pictures arrive, with null for those not loaded, so
    // the wait also needs the first picture.
    ASSERT_TRUE(until([&] { return manager->MgImgList.size() == 3 && manager->MgImgList[0]; }));
    // Extra frames in which a chain that had wrongly gone on would have asked for the third
    // picture.
    world->step(30);
    EXPECT_EQ(manager->MgImgList[1], nullptr);
    EXPECT_EQ(manager->MgImgList[2], nullptr);
    EXPECT_EQ(server.hits("/big.png"), 0);  // the chain stopped at the second entry
    EXPECT_TRUE(lists.empty());             // and that was not the last: no list
    EXPECT_TRUE(engine::Log::contains("not an http or https address"));

    // A picture wider than 4096 pixels is refused before it is decoded.
    server.serve("/allcomman.xml", common("", "",
                                          "<moregames mgImgLink1=\"" + server.url("/big.png") +
                                              "\" mgLinkto1=\"a\"/>"));
    // The routine is started again in the same world, without make(). Clearing the records removes
    // the results of the first run.
    loader->Records.clear();
    loader->startRoutine(loader->LoadAllCommonXML());
    // This time the refused picture is also the last entry, so the list is published, with null in
    // place of its image.
    ASSERT_TRUE(until([&] { return !lists.empty(); }));
    EXPECT_EQ(manager->MgImgList[0], nullptr);
    EXPECT_TRUE(engine::Log::contains("larger than 4096x4096"));
}

// A transfer that fails as a whole must apply nothing, in contrast to a document that arrives with
// a fault inside, whose first part is kept.
TEST_F(RemoteDocuments, AStalledTruncatedOrHugeDocumentLeavesTheShippedValues) {
    struct Case {
        const char* what;
        std::function<void(LocalHttpServer&)> serve;
        const char* reason;  // part of the record's reason
    };
    const std::vector<Case> cases = {
        {"stalled", [](LocalHttpServer& s) { s.stall("/allcomman.xml"); }, "timed out"},
        {"truncated", [](LocalHttpServer& s) { s.truncate("/allcomman.xml", common("", "", "")); },
         "transfer closed"},
        {"over 1 MiB",
         [](LocalHttpServer& s) {
             // The filler alone is 1,100,000 bytes, more than the 1,048,576 of 1 MiB, while the
             // document stays well-formed, so its size is the only reason to refuse it.
             s.serve("/allcomman.xml", common("Share us", std::string(1100000, 'x')));
         },
         "larger than 1 MiB"},
        {"an error status", [](LocalHttpServer& s) { s.serve("/allcomman.xml", "", 500); }, "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A server for each case, so that the stall or fault set for one does not affect the next
        // and the hit count starts from zero.
        LocalHttpServer own;
        c.serve(own);
        make([&](AdManager& m, XMLLoadHandler& l) {
            m.Remotebaseurl = own.base();
            m.RatingPopInLevels = {42};  // as the shipped document left it
            // Real seconds. It keeps the stalled case short and well inside the six seconds that
            // until() allows.
            l.Fetchtimeout = 0.5f;
        });
        const auto* record = waitFor("allcomman.xml");
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->applied);
        EXPECT_NE(record->reason.find(c.reason), std::string::npos) << record->reason;
        EXPECT_EQ(manager->RatingPopInLevels, (std::vector<int>{42}));
        // A failed transfer has not been followed by a second attempt by the time its record
        // exists.
        EXPECT_EQ(own.hits("/allcomman.xml"), 1);
    }
}

TEST_F(RemoteDocuments, OfflineNothingIsFetched) {
    server.serve("/allcomman.xml", common("", ""));
    make();
    // Set before any frame is stepped below, so the loader finds the network gone when it is about
    // to fetch.
    services::Reachability::setMode(services::Reachability::Mode::Unreachable);
    world->step(10);
    EXPECT_TRUE(engine::Log::contains("No Internet Connection to get XML data"));
    // The document is being served, so zero hits means that no request was sent, not that one
    // failed.
    EXPECT_EQ(server.hits("/allcomman.xml"), 0);
    // Being offline still leaves a record, so code that waits for the document gets an answer with
    // a reason.
    ASSERT_NE(fetched("allcomman.xml"), nullptr);
    EXPECT_EQ(fetched("allcomman.xml")->reason, "offline");
}

}  // namespace

/*
 * Checks three places that promote something: the social panel that offers one service at a time,
 * the more-games panel that shows one game per opening, and the single promoted-game tile. Social
 * and MoreGames build their panel inside an AdWorld and reduce it to the one entry shown. Both
 * panels keep their place in a stored index, so tests plant or carry over preferences before an
 * opening. Clicks are checked through the pages the simulated browser was asked to open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "monetisation/Internaladvertisement.h"
#include "monetisation/MoreGamesHandler.h"
#include "monetisation/SocialBtnsController.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiImage.h"

namespace {

using ads_test::AdWorld;
using services::Prefs;

// The height is half the width, the ratio the tile test checks after scaling.
std::shared_ptr<const engine::Image> picture(int width) {
    return engine::Image::make(width, width / 2);
}

/// The social panel with its four buttons, opened once the world runs.
struct Social {
    // The panel stays inactive until its buttons are wired, since it opens on activation. Opening
    // also uses the stored index, so a test that plants one does it before building this or calls
    // Open() again.
    explicit Social(AdWorld& w) {
        auto& panel = w.world.create("Socialpanel");
        panel.setActive(false);
        controller = &panel.addComponent<SocialBtnsController>();
        for (const char* name : {"Facebook", "Youtube", "Twitter", "Instagram"})
            buttons.push_back(&w.world.create(name, &panel));
        controller->FacebookBtn = buttons[0];
        controller->YoutubeBtn = buttons[1];
        controller->TwitterBtn = buttons[2];
        controller->InstagramBtn = buttons[3];
        panel.setActive(true);  // it opens as it becomes active
    }
    /// The one button shown, or "" for none; fails on more than one.
    std::string shown() const {
        // Names of several visible buttons are joined, as in "Facebook+Twitter", which equals no
        // expected value and so fails the test.
        std::string out;
        for (engine::SceneObject* b : buttons)
            if (b->activeSelf()) out += out.empty() ? b->name : "+" + b->name;
        return out;
    }
    SocialBtnsController* controller;
    std::vector<engine::SceneObject*> buttons;
};

TEST(SocialPanel, ShowsTheNextServiceNotYetUsedFromTheStoredIndex) {
    struct Case {
        int stored;
        std::vector<const char*> used;
        const char* shown;
        int storedAfter;
    };
    // Index 0 to 3 stands for Facebook, Youtube, Twitter, Instagram. Start 1 with Youtube used
    // moves on to 2, shows Twitter and stores 3. Start 2 with the last three used wraps round to
    // Facebook and stores 1. The stored value is the shown index plus one, so Instagram leaves 4,
    // and both 4 and -2 start again at Facebook. With the four used up nothing shows and the index
    // stays.
    for (const Case& k :
         {Case{1, {"YoutubeUsed"}, "Twitter", 3},
          Case{2, {"YoutubeUsed", "TwitterUsed", "InstagramUsed"}, "Facebook", 1},
          Case{3, {}, "Instagram", 4}, Case{4, {}, "Facebook", 1}, Case{-2, {}, "Facebook", 1},
          Case{0, {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"}, "", 0}}) {
        SCOPED_TRACE(k.stored);
        AdWorld w;
        w.make();
        Prefs::SetInt(SocialBtnsController::kRotationKey, k.stored);
        for (const char* key : k.used) Prefs::SetString(key, "true");
        Social panel(w);
        EXPECT_EQ(panel.shown(), k.shown);
        EXPECT_EQ(panel.controller->IsFoundPossibility, std::string(k.shown) != "");
        EXPECT_EQ(Prefs::GetInt(SocialBtnsController::kRotationKey), k.storedAfter);
    }
}

TEST(SocialPanel, AFollowOpensThePagePaysAndMovesOnToTheNextService) {
    AdWorld w;
    w.make();
    Social panel(w);
    panel.controller->TwitterRewardCoins = 70;
    Prefs::SetInt(SocialBtnsController::kRotationKey, 2);
    // The constructor already opened the panel once; this second opening picks up the index 2
    // planted above.
    panel.controller->Open();
    ASSERT_EQ(panel.shown(), "Twitter");
    panel.controller->TwitterBtnClick();
    EXPECT_EQ(w.world.services().browser->opened(),
              std::vector<std::string>{w.manager->Twitterpageurl});
    EXPECT_EQ(Prefs::GetString("TwitterUsed"), "true");
    // Showing Twitter stored 3, so the click moves straight on to Instagram.
    EXPECT_EQ(panel.shown(), "Instagram");
    w.world.stepSeconds(2.1f);
    EXPECT_EQ(w.cash(), 70);
    EXPECT_EQ(w.claimed(), "Your reward 70 Coins");
}

/// The more-games panel with `entries` entries and a promoted game per picture.
struct MoreGames {
    MoreGames(AdWorld& w, int entries, int pictures) {
        for (int k = 0; k < pictures; ++k) {
            w.manager->MgImgList.push_back(picture(64));
            w.manager->MgLinkToList.push_back("https://games.example/" + std::to_string(k));
        }
        auto& root = w.world.create("Moregamespanel");
        handler = &root.addComponent<MoreGamesHandler>();
        for (int k = 0; k < entries; ++k) {
            auto& entry = w.world.create("Entry" + std::to_string(k), &root);
            entry.addComponent<engine::UiImage>();
            handler->MGList.push_back(&entry);
        }
        // A frame runs between adding the handler and filling its list.
        w.world.step();
        handler->CreateMGList(pictures);
    }
    int shown() const {
        int out = -1;
        for (std::size_t k = 0; k < handler->MGList.size(); ++k)
            if (handler->MGList[k]->activeSelf()) {
                EXPECT_EQ(out, -1) << "two entries shown";
                out = static_cast<int>(k);
            }
        return out;
    }
    MoreGamesHandler* handler;
};

TEST(MoreGamesPanel, EachOpeningShowsTheNextGameAcrossRestarts) {
    // Declared outside the block so that the stored entries outlive the first world, which ends
    // before the second is built.
    std::vector<services::Entry> saved;
    {
        AdWorld w;
        w.make();
        MoreGames panel(w, 3, 3);
        EXPECT_EQ(panel.handler->MGList[2]->getComponent<engine::UiImage>()->sprite,
                  w.manager->MgImgList[2]);
        std::vector<int> order;
        for (int i = 0; i < 4; ++i) {
            panel.handler->Open();
            EXPECT_TRUE(panel.handler->object().activeSelf());
            order.push_back(panel.shown());
            panel.handler->Close();
        }
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
        panel.handler->MGBtnClick(1);
        EXPECT_EQ(w.world.services().browser->opened(),
                  std::vector<std::string>{"https://games.example/1"});
        saved = w.world.services().store->entries();
    }
    AdWorld next;  // the next start of the game
    // The entries go in before make(), so the second start finds them. Four openings showed 0, 1,
    // 2, 0, so the fifth shows 1.
    for (const auto& e : saved) next.world.services().store->put(e);
    next.make();
    MoreGames panel(next, 3, 3);
    panel.handler->Open();
    EXPECT_EQ(panel.shown(), 1);
}

TEST(MoreGamesPanel, StaysShutWithoutPromotedGames) {
    AdWorld w;
    w.make();
    MoreGames panel(w, 3, 0);
    w.manager->ShowLCMoreGames();
    EXPECT_FALSE(panel.handler->object().activeSelf());
    // A refused opening must not create or move the index.
    EXPECT_FALSE(Prefs::HasKey(MoreGamesHandler::kIndexKey));
}

TEST(PromotedGameTile, ShowsItsGameAndOpensItOrStaysInertOrHides) {
    struct Case {
        int pictures;
        Internaladvertisement::Games game;
        bool active;
        int pictureShown;  // -1: the tile's own picture
        const char* opens;
    };
    using G = Internaladvertisement::Games;
    // Game1 takes picture 0 and Game2 picture 1, even with ten to choose from. With one picture
    // Game2 has none: the tile stays up with its own image and a click opens nothing. With no
    // pictures the tile hides.
    for (const Case& k :
         {Case{3, G::Game1, true, 0, "https://games.example/0"},
          Case{3, G::Game2, true, 1, "https://games.example/1"},
          Case{10, G::Game2, true, 1, "https://games.example/1"},
          Case{1, G::Game2, true, -1, nullptr}, Case{0, G::Game1, false, -1, nullptr}}) {
        SCOPED_TRACE(k.pictures);
        AdWorld w;
        w.make();
        for (int i = 0; i < k.pictures; ++i) {
            // Widths differ, 600 and 700 for the first two, yet both must end up at Maxwidth by
            // half of it.
            w.manager->MgImgList.push_back(picture(600 + 100 * i));
            w.manager->MgLinkToList.push_back("https://games.example/" + std::to_string(i));
        }
        auto own = picture(32);
        auto& tile = w.world.create("Promotedgame");
        tile.setActive(false);
        auto& button = tile.addComponent<engine::Button>();
        auto& image = w.world.create("Gameimage", &tile).addComponent<engine::UiImage>();
        image.sprite = own;
        auto& ad = tile.addComponent<Internaladvertisement>();
        ad.Gameimage = &image;
        ad.Advertisementgames = k.game;
        tile.setActive(true);
        w.world.step();
        EXPECT_EQ(tile.activeSelf(), k.active);
        if (!k.active) continue;
        EXPECT_EQ(image.sprite,
                  k.pictureShown < 0 ? own : w.manager->MgImgList[std::size_t(k.pictureShown)]);
        if (k.pictureShown >= 0) {  // at its native size, shrunk to fit the tile
            glm::vec2 size = image.rectTransform().sizeDelta;
            EXPECT_NEAR(size.x, ad.Maxwidth, 0.01f);
            EXPECT_NEAR(size.y, ad.Maxwidth / 2.0f, 0.01f);
        }
        // No listener is added in this test, so the click works only if the tile hooked up the
        // button itself.
        button.click();
        std::vector<std::string> opened;
        if (k.opens) opened.push_back(k.opens);
        EXPECT_EQ(w.world.services().browser->opened(), opened);
        // The message counts games from 1, so the picture at index 1 is game 2.
        if (!k.opens) {
            EXPECT_TRUE(engine::Log::contains("no promoted game 2"));
        }
    }
}

}  // namespace

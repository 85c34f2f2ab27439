/*
 * Checks the free gift popup from the bare draw up to the finished payout. The draw is tested as a
 * mapping from a roll to a prize, then by counting prizes over a long seeded run. For the popup
 * itself, a fixture stores the owned guns, builds the popup and activates it. The test then waits
 * out the entrance, seeds the generator so that the prize is known, taps a pack and follows cash,
 * covers and gun ownership through the timed reveal.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/theme/FreeGiftPopup.h"
#include "menus/Freegiftpopup.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Prefs.h"
#include "support/World.h"

namespace {

using services::Prefs;

/// The real popup on a bare canvas, opened after the player's owned guns are stored.
struct Gift {
    explicit Gift(const std::string& owned) {
        Prefs::SetString(Upgradepage::Gunsunlocked, owned);
        world.build([&] {
            engine::Canvas& canvas = engine::Ui::makeCanvas("HUD", 10);
            popup = &content::buildFreeGiftPopup(canvas.object());
        });
        popup->object().setActive(true);
    }
    void tap(int pack) {
        world.input().tap(engine::Ui::screenCenter(*popup->Allpacks[pack]));
        world.step(3);
    }
    /// A seed whose first draw is `prize` (no other draws happen in this fixture).
    static unsigned seedFor(int prize, bool gunLeft) {
        // Tries seeds from 1 upward until one draws the wanted prize. The trial uses up that draw,
        // so the caller has to seed again with the returned value. The prize must be possible:
        // asking for prize 2 with gunLeft false would never return.
        for (unsigned s = 1;; ++s) {
            engine::Random::seed(s);
            if (Freegiftpopup::Drawprize(gunLeft) == prize) return s;
        }
    }

    testing_support::World world;
    Freegiftpopup* popup = nullptr;
};

// One character per gun, '1' for owned. ownedUpTo(5) leaves index 5 as the first gun still to win;
// count must not exceed kGunCount.
std::string ownedUpTo(int count) {
    std::string s(Upgradepage::kGunCount, '0');
    for (int i = 0; i < count; ++i) s[static_cast<std::size_t>(i)] = '1';
    return s;
}

TEST(FreeGift, DrawBoundariesAndTheGunOnlyWhileOneIsLeft) {
    // The rolls sit on both sides of each cut: 50 is the last for prize 0, 51 the first for prize
    // 1 and 97 the first for prize 2.
    for (auto [r, prize] : {std::pair{1, 0}, {50, 0}, {51, 1}, {96, 1}, {97, 2}, {99, 2}})
        EXPECT_EQ(Freegiftpopup::Prizeof(r), prize) << r;
    engine::Random::seed(7);
    int seen[2][3] = {};
    for (int i = 0; i < 4000; ++i) {
        ++seen[0][Freegiftpopup::Drawprize(true)];
        ++seen[1][Freegiftpopup::Drawprize(false)];
    }
    // 4000 draws at that rate give about 121 guns, so a floor of 60 leaves ample room for chance.
    EXPECT_GT(seen[0][2], 60);  // about 3 in 99
    EXPECT_GT(seen[0][0], seen[0][1]);
    EXPECT_EQ(seen[1][2], 0);
    EXPECT_GT(seen[1][1], 1500);
}

TEST(FreeGift, TheTappedPackHoldsTheDrawnPrizeAndPaysOnce) {
    struct Case {
        int pack, prize;
    };
    for (Case k : {Case{2, 0}, Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{0, 0}}) {
        Gift gift(ownedUpTo(5));
        Freegiftpopup& p = *gift.popup;
        Upgradepage::Addcash(300);
        EXPECT_EQ(p.Guninxednum, 5);
        ASSERT_NE(p.Gunimg->sprite, nullptr);  // the picture of gun 6 in the folder's numbering
        gift.tap(k.pack);                      // still in its entrance: not armed
        EXPECT_EQ(Upgradepage::CheckCash(), 300);
        gift.world.stepSeconds(p.Introseconds);

        // Seeded right before the tap that counts, so that the popup's draw is the first one taken
        // from this seed.
        engine::Random::seed(Gift::seedFor(k.prize, true));
        gift.tap(k.pack);
        const std::string at =
            "pack " + std::to_string(k.pack) + " prize " + std::to_string(k.prize);
        EXPECT_EQ(p.showpacknumber, k.prize) << at;
        // Cash lands before any cover comes off; the gun waits for the reveal.
        const int paid = k.prize == 0 ? 1000 : k.prize == 1 ? 2000 : 0;
        EXPECT_EQ(Upgradepage::CheckCash(), 300 + paid) << at;
        EXPECT_EQ(p.Allsets[k.prize]->parent(),
                  static_cast<engine::SceneObject*>(p.Allpacks[k.pack]))
            << at;
        for (int i = 0; i < 3; ++i)  // every pack still holds exactly one prize look
            EXPECT_EQ(p.Allsets[i]->parent()->parent(), p.Allpacks[0]->parent()) << at;
        gift.tap((k.pack + 1) % 3);  // the other packs are disarmed
        EXPECT_EQ(Upgradepage::CheckCash(), 300 + paid) << at;

        gift.world.stepSeconds(0.25f + 0.3f);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(p.Allcoverimages[i]->object().transform().localScale.x, 0.0f) << at;
        // Holds for the gun prize too: at this point the covers are off but the gun has not been
        // handed over.
        EXPECT_FALSE(Upgradepage::IsGunOwned(5));
        gift.world.stepSeconds(1.0f);
        EXPECT_TRUE(p.Blackscreen->activeSelf());
        EXPECT_EQ(Upgradepage::IsGunOwned(5), k.prize == 2) << at;
        EXPECT_EQ(p.Coineffect->activeSelf(), k.prize != 2) << at;
        if (k.prize == 2) {
            EXPECT_EQ(Upgradepage::Gunindexvalue, 5);
        }
        EXPECT_FLOAT_EQ(p.Allpacks[k.pack]->transform().localPosition.x, 0.0f) << at;
        gift.world.stepSeconds(2.1f);
        EXPECT_FALSE(p.object().activeSelf()) << at;
    }
}

TEST(FreeGift, WithEveryGunOwnedOnlyCashComesOutAndNoPictureLoads) {
    Gift gift(ownedUpTo(Upgradepage::kGunCount));
    // With no gun left to win the index is -1, and the picture stays unset.
    EXPECT_EQ(gift.popup->Guninxednum, -1);
    EXPECT_EQ(gift.popup->Gunimg->sprite, nullptr);
    gift.world.stepSeconds(gift.popup->Introseconds);
    gift.tap(1);
    EXPECT_NE(gift.popup->showpacknumber, Freegiftpopup::Gunprize);
    // No seed is set here, so either cash prize may come out; 1000 is the smaller of the two.
    EXPECT_GE(Upgradepage::CheckCash(), 1000);
}

}  // namespace

/*
 * Checks what the armoury shows and plays when a purchase is refused and when it goes through.
 * Each test stores the player's cash before opening the menu, walks to the second gun by taps and
 * then looks at the page shortly after the buy tap and again once the effects should have ended.
 */
#include <gtest/gtest.h>

#include "content/menu/MenuContent.h"
#include "menus/Upgradepage.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/services/Prefs.h"

namespace {

using services::Prefs;

TEST_F(MenuContent, BuyingWithoutEnoughCashShakesThePriceAndSaysSoButBuysNothing) {
    Prefs::SetInt(Upgradepage::Totalcash, 999);  // gun 1 costs 1000
    open();
    tap("Armourybutton", 1.6f);
    tap("Nextgun", 0.3f);
    Upgradepage& page = *Upgradepage::Obj;
    engine::SceneObject& price = page._Pricetext->object();
    // Taken by value before any refusal, so the shaken price can be compared with where it
    // started.
    const glm::vec3 rest = price.transform().localPosition;
    const std::string owned = Prefs::GetString(Upgradepage::Gunsunlocked, "");

    tap("Buybutton", 0.1f);
    EXPECT_EQ(Upgradepage::CheckCash(), 999);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Gunsunlocked, ""), owned);
    EXPECT_TRUE(page.Buytbutton->activeSelf());
    EXPECT_TRUE(page.Nocashtext->activeInHierarchy());
    EXPECT_TRUE(page.Nocashsound->isPlaying());
    EXPECT_GT(std::abs(price.transform().localPosition.x - rest.x), 1.0f);  // mid-shake

    world.stepSeconds(1.0f);  // a second refusal restarts the shake from rest
    tap("Buybutton", 0.7f);
    EXPECT_EQ(price.transform().localPosition, rest);
    EXPECT_TRUE(page.Nocashtext->activeSelf());
    // The notice was still up 0.7 s after the second refusal; by 1.9 s it must be gone.
    world.stepSeconds(1.2f);
    EXPECT_FALSE(page.Nocashtext->activeSelf());
    EXPECT_FALSE(page.Purchasesound->isPlaying());
}

TEST_F(MenuContent, ABoughtGunChimesAndFlashes) {
    // Exactly the price of gun 1, so a purchase must succeed with nothing to spare and leave 0.
    Prefs::SetInt(Upgradepage::Totalcash, 1000);
    open();
    tap("Armourybutton", 1.6f);
    tap("Nextgun", 0.3f);
    Upgradepage& page = *Upgradepage::Obj;

    tap("Buybutton", 0.1f);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    EXPECT_TRUE(Upgradepage::IsGunOwned(1));
    EXPECT_TRUE(page.Purchasesound->isPlaying());
    EXPECT_FALSE(page.Nocashsound->isPlaying());
    ASSERT_TRUE(page.Purchaseflash->object().activeSelf());
    EXPECT_GT(page.Purchaseflash->color.a, 0.2f);
    world.stepSeconds(1.0f);
    EXPECT_FALSE(page.Purchaseflash->object().activeSelf());
    EXPECT_FALSE(page.Nocashtext->activeSelf());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "menus/Buttonanim.h"
#include "menus/UIButtonClickAnimation.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Ui.h"
#include "support/World.h"

namespace {

using engine::UiPlacement;

/// A panel and a button on a canvas, built hidden, as the scenes give them their motion.
struct Panel {
    Panel() {
        world.build([&] {
            engine::Canvas& canvas = engine::Ui::makeCanvas("Popups", 5);
            panel = &engine::Ui::makePanel(canvas.object(), "Box",
                                           UiPlacement::centered({0, 0}, {600, 400}), {1, 1, 1, 1})
                         .object();
            panel->addComponent<Buttonanim>();
            button = &engine::Ui::makeButton(
                *panel, "Okbutton", UiPlacement::centered({200, -150}, {160, 60}), "OK", {});
            button->onClick.addListener([this] { ++clicks; });
            button->object().addComponent<UIButtonClickAnimation>();
            panel->setActive(false);
        });
    }
    float scale(engine::SceneObject& o) const { return o.transform().localScale.x; }

    testing_support::World world;
    engine::SceneObject* panel = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST(ButtonAnimations, APanelPopsInAfterItsDelayWithAnOvershootAndRestartsWhenShownAgain) {
    Panel p;
    for (float paused : {1.0f, 0.0f}) {  // a pause panel pops in on a stopped game too
        engine::Time::setTimeScale(paused);
        p.panel->setActive(true);
        p.world.stepSeconds(0.95f);
        EXPECT_FLOAT_EQ(p.scale(*p.panel), 0.0f);
        float most = 0.0f;
        for (int i = 0; i < 36; ++i) {
            p.world.step();
            most = std::max(most, p.scale(*p.panel));
        }
        EXPECT_GT(most, 1.02f);  // out-back overshoots before it settles
        EXPECT_NEAR(p.scale(*p.panel), 1.0f, 1e-3f);
        // Hidden halfway through the next pop-in, it starts over from nothing.
        p.panel->setActive(false);
        p.panel->setActive(true);
        p.world.stepSeconds(1.2f);
        p.panel->setActive(false);
        EXPECT_FLOAT_EQ(p.scale(*p.panel), 1.0f);
        p.panel->setActive(true);
        p.world.stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(p.scale(*p.panel), 0.0f);
        p.panel->setActive(false);
    }
    engine::Time::setTimeScale(1.0f);
}

TEST(ButtonAnimations, AButtonShrinksUnderTheFingerAndSpringsBackToItsOwnRestScale) {
    Panel p;
    engine::SceneObject& b = p.button->object();
    b.transform().localScale = glm::vec3(1.2f);
    p.panel->setActive(true);
    // Taps reach it where it rests while its panel is still invisible, and press at once.
    const glm::vec2 at = engine::Ui::screenCenter(b);
    p.world.input().press(7, at);
    p.world.step();
    EXPECT_GE(p.scale(b), 1.2f * 0.75f - 1e-4f);  // from three quarters, growing back
    EXPECT_LT(p.scale(b), 1.0f);
    p.world.input().release(7);
    p.world.step();
    EXPECT_EQ(p.clicks, 1);
    p.world.stepSeconds(0.3f);
    EXPECT_NEAR(p.scale(b), 1.2f, 1e-3f);

    // Hidden while held down, it comes back at its rest scale.
    p.world.stepSeconds(1.5f);
    p.world.input().press(7, at);
    p.world.step();
    p.panel->setActive(false);
    EXPECT_NEAR(p.scale(b), 1.2f, 1e-3f);
    p.world.input().release(7);
}

}  // namespace

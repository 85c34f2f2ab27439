// The bot's aim on a real theme scene: the view lands on a point in a few frames, where waiting
// for the look's ease after each drag took seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "content/Game.h"
#include "content/theme/ThemeScene.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Ui.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "support/World.h"
#include "tools/autoplay/Aim.h"

namespace {

class AimOnATheme : public ::testing::Test {
  protected:
    AimOnATheme() {
        world.engine().scenes().add("Loading", [](engine::Scene&) {});
        content::addThemeScenes(world.engine().scenes());
        UIcontrol::Levelselected = 2;
        world.engine().scenes().loadScene(content::themeSceneOfMission(2));
        world.step(60 * 6);  // the intro; the controls come at 5 s
        if (auto at = engine::Ui::onScreenCenter("Objectiveclosebutton"))
            world.input().tap(*at, engine::ScriptInputSource::kNamedFinger);
        world.step(10);
    }
    const engine::Transform& eye() const { return *playercontroller::Obj->mycamera; }
    /// A point `distance` metres away, turned `yaw` degrees right and `pitch` up from the view.
    glm::vec3 pointAt(float yaw, float pitch, float distance) const {
        glm::vec2 now = tools::lookAngles(eye().forward());
        float y = glm::radians(now.x + yaw), p = glm::radians(now.y + pitch);
        glm::vec3 d{std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
        return eye().position() + d * distance;
    }
    float offBy(glm::vec3 point) const {
        glm::vec3 to = glm::normalize(point - eye().position());
        return glm::degrees(std::acos(std::clamp(glm::dot(to, eye().forward()), -1.0f, 1.0f)));
    }

    testing_support::World world;
};

TEST_F(AimOnATheme, LandsOnThePointInAFewFramesAndStaysThere) {
    ASSERT_NE(playercontroller::Obj, nullptr);
    struct Case {
        float yaw, pitch, distance;
    };
    // Small corrections, a wide turn, a turn past behind the player, one up and one down.
    for (Case c : {Case{3, 0, 60}, Case{50, 8, 120}, Case{-170, -5, 80}, Case{-20, 12, 300}}) {
        tools::Aim aim(world.input());
        glm::vec3 point = pointAt(c.yaw, c.pitch, c.distance);
        int frames = 0;
        while (frames < 240 && !(aim.fingerDown() && offBy(point) < 0.1f)) {
            ASSERT_TRUE(aim.steer(point));
            world.step();
            ++frames;
        }
        // A flick of at most 150 pixels a frame: about 90 degrees of turn in 0.3 s.
        EXPECT_LE(frames, 45) << "turn " << c.yaw << ", " << c.pitch;
        for (int i = 0; i < 60; ++i) {
            aim.steer(point);
            world.step();
        }
        EXPECT_LT(offBy(point), 0.1f) << "turn " << c.yaw << ", " << c.pitch;
        aim.letGo();
        world.step(2);
    }
}

TEST_F(AimOnATheme, APointAboveThePitchLimitIsOutOfReach) {
    tools::Aim aim(world.input());
    glm::vec3 overhead = eye().position() + glm::vec3(0.0f, 100.0f, 0.0f);
    for (int i = 0; i < 30; ++i) {
        aim.steer(overhead);
        world.step();
    }
    EXPECT_TRUE(aim.outOfReach());
    EXPECT_FALSE(aim.steer(overhead) && offBy(overhead) < 1.0f);
}

}  // namespace

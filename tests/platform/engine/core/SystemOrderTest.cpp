// Systems of the same phase run in a named order, never in the order they happened to be made.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/tween/TweenSystem.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiSystem.h"
#include "support/EngineWorld.h"

namespace {

TEST(SystemOrder, EveryEngineSystemHasAPlaceOfItsOwn) {
    testing_support::EngineWorld w;
    engine::Engine& e = w.engine();
    const engine::EngineSystem* systems[] = {
        &e.system<engine::InputSystem>(),     &e.system<engine::NavigationSystem>(),
        &e.system<engine::AnimationSystem>(), &e.system<engine::TweenSystem>(),
        &e.system<engine::UiSystem>(),        &e.system<engine::EventSystem>(),
        &e.system<engine::PhysicsWorld>(),    &e.system<engine::AudioSystem>(),
        &e.system<engine::RenderSystem>(),
    };
    std::set<int> orders;
    for (const auto* s : systems) EXPECT_TRUE(orders.insert(s->order()).second) << s->order();
    // The ones whose relative order matters, as the frame needs them.
    EXPECT_LT(systems[0]->order(), systems[5]->order());  // input before pointer events
    EXPECT_LT(systems[4]->order(), systems[5]->order());  // layout before pointer events
    EXPECT_LT(systems[1]->order(), systems[3]->order());  // agents before tweens
    EXPECT_LT(systems[3]->order(), systems[4]->order());  // tweens before the layout
}

}  // namespace

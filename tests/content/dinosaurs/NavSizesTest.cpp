/*
 * Checks that creatures move over the navigation mesh according to the size of their bodies. The
 * class tables are compared with the agents actually built, then two creatures of very different
 * size are steered at the same gap, and last a real theme is run and the ground under its
 * creatures is sampled. All three rest on the agent type being both the index into the class table
 * and the key the mesh uses to tell widths apart. The mission number is a static that is set
 * before the spawn points or theme scene are created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "content/Game.h"
#include "content/dinosaurs/DinoCatalogue.h"
#include "content/dinosaurs/DinoTables.h"
#include "content/dinosaurs/HuntSetup.h"
#include "content/theme/ThemeScene.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/CreateAI.h"
#include "dinosaurs/Flyingdino.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshBuildInput.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace {

using T = CreateAI::AItype;

// Uses the numeric value of an AItype as an index into the species table, so the enum and the
// table must keep the same order.
int typeOfSpecies(int species) {
    return content::navAgentType(
        content::speciesTables().species[static_cast<std::size_t>(species)].navclass);
}

TEST(NavigationSizes, SpeciesWalkAsTheClassOfTheirSize) {
    EXPECT_EQ(typeOfSpecies(static_cast<int>(T::Comp)), 0);
    EXPECT_EQ(typeOfSpecies(static_cast<int>(T::Dilo)), 1);
    EXPECT_EQ(typeOfSpecies(static_cast<int>(T::Rex)), 2);
    EXPECT_EQ(typeOfSpecies(static_cast<int>(T::Brach)), 3);
    // Every body's agent carries its class, and no ground body is wider than its class.
    testing_support::World world;
    const auto& classes = content::navClasses();
    world.build([&] {
        // Goes over the whole table, so a species added later is checked without touching the
        // test.
        for (const auto& s : content::speciesTables().species) {
            auto& agent = *content::buildDinosaur(world.scene(), nullptr, s)
                               .getComponent<engine::NavMeshAgent>();
            EXPECT_EQ(agent.agentType, content::navAgentType(s.navclass)) << s.name;
            if (s.plan != content::SpeciesDef::Plan::Flyer) {
                EXPECT_LE(agent.radius, classes[static_cast<std::size_t>(agent.agentType)].radius)
                    << s.name;
            }
        }
    });
}

// Two rocks 3 m apart on open ground, baked as the themes bake: a compsognathus runs through
// the gap, a tyrannosaurus sent the same way goes around the rocks and never brushes them.
TEST(NavigationSizes, ASmallHunterSlipsBetweenRocksABigOneGoesAround) {
    testing_support::World world;
    UIcontrol::Levelselected = 1;
    engine::NavMeshBuildInput input;
    const std::vector<glm::vec3> v = {{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}};
    const std::vector<std::uint32_t> tris = {0, 2, 1, 0, 3, 2};
    input.addTriangles(v, tris);
    // Half extents: the left rock spans x -9.5 to -1.5, the right one 1.5 to 9.5, and both span z
    // -1.5 to 1.5. The bounds 1.5 and 9.5 checked at the end are these inner and outer faces.
    const glm::vec3 rockHalf(4.0f, 2.0f, 1.5f);
    const glm::vec3 rocks[] = {{-5.5f, 2.0f, 0.0f}, {5.5f, 2.0f, 0.0f}};  // gap x -1.5..1.5
    for (const glm::vec3& r : rocks) input.addBox(r, rockHalf);
    auto mesh = std::make_shared<engine::NavMesh>();
    ASSERT_TRUE(mesh->build(input, content::themeNavSettings()).ok);
    world.engine().system<engine::NavigationSystem>().setNavMesh(mesh);

    std::vector<CreateAI*> points;
    world.build([&] {
        // The order matters below: index 0 is the small creature and index 1 the big one in
        // `dinos`, `closest` and `widest`.
        for (T species : {T::Comp, T::Rex}) {
            auto& point = world.create("Spawnpoint");
            point.transform().localPosition = {0.0f, 0.0f, -12.0f};
            point.setActive(false);
            auto& c = point.addComponent<CreateAI>();
            c.CurrentAItype = species;
            c._Dinosaurscontainer = &content::dinoCatalogue();
            point.setActive(true);
            points.push_back(&c);
        }
    });
    std::vector<engine::SceneObject*> dinos;
    for (CreateAI* c : points) {
        ASSERT_NE(c->Spawned(), nullptr);
        dinos.push_back(c->Spawned());
    }
    // Steered by hand: the behaviour would wander off on its own.
    for (engine::SceneObject* d : dinos) {
        d->getComponent<AIbehaviour>()->setEnabled(false);
        d->getComponent<engine::NavMeshAgent>()->speed = 6.0f;
    }
    // Distance on the ground plane from a point to the nearest rock face, zero inside a rock. From
    // the origin to the left rock, dx is 5.5 - 4 = 1.5 and dz is clamped to 0, which gives 1.5.
    auto toRock = [&](const glm::vec3& p) {
        float d = 1e9f;
        for (const glm::vec3& r : rocks) {
            const float dx = std::max(std::abs(p.x - r.x) - rockHalf.x, 0.0f);
            const float dz = std::max(std::abs(p.z - r.z) - rockHalf.z, 0.0f);
            d = std::min(d, std::sqrt(dx * dx + dz * dz));
        }
        return d;
    };
    float closest[2] = {1e9f, 1e9f}, widest[2] = {0.0f, 0.0f};
    // One after the other, so neither waits for the other in the gap.
    for (std::size_t i = 0; i < dinos.size(); ++i) {
        auto& agent = *dinos[i]->getComponent<engine::NavMeshAgent>();
        // Start and goal both lie on x = 0, so the straight way leads through the gap. It is 24
        // units long, four seconds at speed 6; the loop leaves time for the detour as well.
        ASSERT_TRUE(agent.setDestination({0.0f, 0.0f, 12.0f}));
        for (int frame = 0; frame < 60 * 10; ++frame) {
            world.step();
            const glm::vec3 at = dinos[i]->transform().position();
            closest[i] = std::min(closest[i], toRock(at));
            // Sideways offset counts only while the creature is level with the rocks, so a swing
            // before or after them does not disturb the result. It stays 0 if that strip is never
            // entered, which the arrival check below would catch for the small one.
            if (std::abs(at.z) < rockHalf.z) widest[i] = std::max(widest[i], std::abs(at.x));
        }
        EXPECT_LT(glm::distance(dinos[i]->transform().position(), glm::vec3(0, 0, 12)), 1.5f)
            << dinos[i]->name;
    }
    EXPECT_LT(widest[0], 1.5f) << "the compsognathus went around instead of through the gap";
    EXPECT_GT(widest[1], 9.5f) << "the tyrannosaurus squeezed through the gap";
    // The distance is measured from the body's centre, so it should stay near the class radius,
    // with half a unit of slack. The big creature is entry 1 here but navigation class 2.
    EXPECT_GE(closest[0], mesh->agentRadius(0) - 0.5f);
    EXPECT_GE(closest[1], mesh->agentRadius(2) - 0.5f);
}

// In a real theme, baked with every class, no creature of the mission stands where its body
// would not fit after it has walked for a while.
TEST(NavigationSizes, ThemeCreaturesKeepToGroundTheirSizeFits) {
    testing_support::World world;
    world.engine().scenes().add("Loading", [](engine::Scene&) {});
    content::addThemeScenes(world.engine().scenes());
    UIcontrol::Levelselected = 2;
    world.engine().scenes().loadScene(content::themeSceneOfMission(2));
    world.step(2);
    auto& nav = world.engine().system<engine::NavigationSystem>();
    ASSERT_NE(nav.navMesh(), nullptr);
    // The setting counts the classes beyond the first, hence the minus one: four classes would
    // give 3.
    EXPECT_EQ(nav.navMesh()->settings().widerAgentCount,
              static_cast<int>(content::navClasses().size()) - 1);
    world.stepSeconds(12.0f);
    int checked = 0;
    for (auto* agent : world.engine().findObjectsOfType<engine::NavMeshAgent>()) {
        if (!agent->isOnNavMesh()) continue;
        // Takes the agent's base offset off its height, so that the sample starts at the ground
        // and not at the raised origin of the body.
        const glm::vec3 feet =
            agent->transform().position() - glm::vec3(0.0f, agent->baseOffset, 0.0f);
        // Sampling with the agent's own type asks for ground wide enough for that class within
        // 0.75 units; ground fit only for a smaller class does not count.
        EXPECT_TRUE(nav.samplePosition(feet, 0.75f, engine::NavMesh::kAllAreas, agent->agentType))
            << agent->object().name << " (class " << agent->agentType << ") stands on ground "
            << "too narrow for it";
        ++checked;
    }
    // Without a minimum, the loop would also pass if no agent stood on the mesh at all.
    EXPECT_GE(checked, 3);
}

}  // namespace

/*
 * Builds a small hunting world for tests: flat ground with a baked navigation mesh, a level
 * controller, a player and, on request, creatures made through a spawn point. The Hunt constructor
 * installs the mesh before it creates any object and then steps the world once, so a test can
 * spawn a creature straight away. The player component tallies the calls it receives, and a test
 * reads those tallies through the pointers Hunt keeps.
 */
#pragma once
#include <memory>
#include <vector>

#include "content/dinosaurs/DinoCatalogue.h"
#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/CreateAI.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshBuildInput.h"
#include "platform/engine/navigation/NavigationSystem.h"
#include "shell/UIcontrol.h"
#include "support/World.h"

namespace dinotest {

/// Stands in for the player body: counts what the targets ask of it by name.
class Player : public engine::Behaviour {
    PRIMAL_COMPONENT(Player)
  public:
    static void bindMethods(engine::MethodTable& t) {
        PRIMAL_BIND(t, Player, DamagePlayer);
        PRIMAL_BIND(t, Player, Enablefinalbulletnow);
    }
    void DamagePlayer(int amount) { damage += amount; }
    void Enablefinalbulletnow() { ++finalBullets; }
    int damage = 0, finalBullets = 0;
};

/// A flat 300 m ground with a real navigation mesh, a level session for `mission` with the
/// given definitions, and a player standing at the origin.
class Hunt {
  public:
    // The default argument is a list holding one value-initialised definition, not an empty list.
    explicit Hunt(int mission, std::vector<UIcontrol::LevelInfo> defs = {{}}) {
        // This is a static, so the choice outlives the fixture; it is set before the level
        // controller exists.
        UIcontrol::Levelselected = mission;
        engine::NavMeshBuildInput input;
        std::vector<glm::vec3> v = {{-150, 0, -150}, {150, 0, -150}, {150, 0, 150}, {-150, 0, 150}};
        // Both triangles are wound to face up: for 0, 2, 1 the edges (300, 0, 300) and (300, 0, 0)
        // have the cross product (0, 90000, 0).
        std::vector<std::uint32_t> i = {0, 2, 1, 0, 3, 2};
        input.addTriangles(v, i);
        engine::NavMeshBuildSettings settings;
        settings.cellSize = 0.5f;
        settings.agentRadius = 0.5f;
        mesh = std::make_shared<engine::NavMesh>();
        mesh->build(input, settings);
        world.engine().system<engine::NavigationSystem>().setNavMesh(mesh);
        world.build([&] {
            auto& c = world.create("Levelcontroller");
            control = &c.addComponent<UIcontrol>();
            control->Totallevelsinfo = std::move(defs);
            auto& p = world.create("Player");
            p.tag = "Player";
            player = &p.addComponent<Player>();
        });
        world.step();
    }

    /// Creates a creature of `type` at (x, 0, z) through a spawn point.
    engine::SceneObject& spawn(CreateAI::AItype type, float x, float z,
                               CreateAI::Behaviourtype behaviour = CreateAI::Behaviourtype::Idle,
                               CreateAI::AIcatogery diet = CreateAI::AIcatogery::None,
                               bool target = true) {
        CreateAI* c = nullptr;
        world.build([&] {
            auto& point = world.create("Spawnpoint");
            point.transform().localPosition = {x, 0.0f, z};
            // The point stays inactive while its fields are filled in, so the component starts
            // with the chosen settings and not its defaults.
            point.setActive(false);
            c = &point.addComponent<CreateAI>();
            c->CurrentAItype = type;
            c->CurrentAIcatogery = diet;
            c->Currentbehaviourtype = behaviour;
            c->CurrentAItargettype =
                target ? CreateAI::Targettype::TargetAI : CreateAI::Targettype::NonTargetAI;
            c->_Dinosaurscontainer = &content::dinoCatalogue();
            prepare(*c);
            point.setActive(true);
        });
        return *c->Spawned();
    }
    static AIbehaviour& ai(engine::SceneObject& o) { return *o.getComponent<AIbehaviour>(); }

    // Runs last before the point is activated, so a test that assigns it before calling spawn can
    // override any field set there.
    std::function<void(CreateAI&)> prepare = [](CreateAI&) {};
    testing_support::World world;
    std::shared_ptr<engine::NavMesh> mesh;
    // Neither pointer owns its component; both are usable only while `world` lives.
    UIcontrol* control = nullptr;
    Player* player = nullptr;
};

}  // namespace dinotest

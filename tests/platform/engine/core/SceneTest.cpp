/*
 * Checks scenes and the objects in them: loading by index or name, lookup by name and path,
 * sibling order, tree versions, transform composition and render settings per scene, plus the
 * ranges of the random numbers. loadNow() switches scenes at once, while loadScene() waits for the
 * end of the frame and loadSceneAsync() for a span of time, so tests of the last two step the
 * world before they look. Counters and render settings are static and outlive a single world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"
#include "platform/engine/render/RenderSettings.h"
#include "support/EngineWorld.h"

using engine::Behaviour;
using testing_support::EngineWorld;

namespace {

class Keeper : public Behaviour {
    PRIMAL_COMPONENT(Keeper)
  public:
    static inline int awakes = 0, destroys = 0;
    void awake() override {
        ++awakes;
        // Runs while the scene's builder is still adding objects, so the object is already marked
        // to persist before any later load.
        engine::Engine::current().scenes().dontDestroyOnLoad(object());
    }
    void onDestroy() override { ++destroys; }
};

class Local : public Behaviour {
    PRIMAL_COMPONENT(Local)
  public:
    static inline int destroys = 0;
    void onDestroy() override { ++destroys; }
};

// Registration order gives the build index: Start is 0, Menu 1 and Loading 2.
void addScenes(EngineWorld& world) {
    auto& sm = world.engine().scenes();
    sm.add("Start", [](engine::Scene& s) {
        s.createObject("AdManager").addComponent<Keeper>();
        s.createObject("splash").addComponent<Local>();
    });
    sm.add("Menu", [](engine::Scene& s) { s.createObject("Canvas").addComponent<Local>(); });
    sm.add("Loading", [](engine::Scene& s) { s.createObject("bar"); });
}

TEST(Scenes, BuildListLoadsByIndexAndNameAndKeepsPersistentObjects) {
    EngineWorld world;
    // The counters are static, so counts from other worlds would otherwise carry over into this
    // test.
    Keeper::awakes = Keeper::destroys = Local::destroys = 0;
    addScenes(world);
    auto& sm = world.engine().scenes();
    std::vector<std::string> loaded;
    sm.onSceneLoaded([&](engine::Scene& s) { loaded.push_back(s.name()); });

    sm.loadNow(0);
    EXPECT_EQ(sm.activeScene().name(), "Start");
    EXPECT_EQ(Keeper::awakes, 1);
    ASSERT_NE(world.engine().find("AdManager"), nullptr);

    ASSERT_TRUE(sm.loadScene(1));
    EXPECT_EQ(sm.activeScene().name(), "Start");  // loads happen at the end of the frame
    world.step();
    EXPECT_EQ(sm.activeScene().name(), "Menu");
    EXPECT_EQ(sm.activeScene().buildIndex(), 1);
    // Only splash went with the Start scene. Menu's own Local is alive, and the Keeper was taken
    // out of the scene's lifetime in awake().
    EXPECT_EQ(Local::destroys, 1);
    EXPECT_EQ(Keeper::destroys, 0);
    EXPECT_NE(world.engine().find("AdManager"), nullptr);
    EXPECT_EQ(world.engine().find("splash"), nullptr);

    EXPECT_FALSE(sm.loadScene("Nowhere"));
    // The callback ran for the immediate load and for the deferred one. The unknown name added no
    // entry.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Menu"}));
}

TEST(Scenes, AsyncLoadReportsProgressThenActivates) {
    EngineWorld world;
    addScenes(world);
    auto& sm = world.engine().scenes();
    sm.loadNow(1);
    auto op = sm.loadSceneAsync("Loading");
    ASSERT_TRUE(op);
    // A few frames in, the load is under way but the old scene must still be the active one.
    world.step(3);
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LT(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(sm.activeScene().name(), "Menu");
    // The extra tenth of a second leaves room for the activation after the waiting time is over.
    world.stepSeconds(engine::SceneManager::kAsyncSeconds + 0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(sm.activeScene().name(), "Loading");
}

TEST(Scenes, FindByNameSkipsInactiveNamesakes) {
    EngineWorld world;
    auto& hidden = world.create("Canvas");
    hidden.setActive(false);
    auto& shown = world.create("Canvas");
    EXPECT_EQ(world.engine().find("Canvas"), &shown);
    shown.setActive(false);
    EXPECT_EQ(world.engine().find("Canvas"), nullptr);
    // The hidden object was created first, so it is the one this search meets first.
    EXPECT_EQ(world.scene().findObject("Canvas"), &hidden);  // the scene's own search sees all
}

TEST(Scenes, ChildPathsFindNestedObjects) {
    EngineWorld world;
    auto& anky = world.create("Anky");
    auto& root = world.create("root", &anky);
    auto& pelvis = world.create("pelvis", &root);
    EXPECT_EQ(anky.find("root/pelvis"), &pelvis);
    EXPECT_EQ(anky.transform().find("root/pelvis"), &pelvis.transform());
    EXPECT_EQ(anky.find("root/missing"), nullptr);
    EXPECT_EQ(world.scene().findPath("Anky/root/pelvis"), &pelvis);
}

TEST(Scenes, SiblingOrderMovesOneChildAndKeepsTheOthersInOrder) {
    EngineWorld world;
    auto& parent = world.create("p");
    for (const char* n : {"a", "b", "c", "d"}) world.create(n, &parent);
    // Joins the children's names in their present order, so "cabd" means c comes first.
    auto order = [&] {
        std::string s;
        for (auto& ch : parent.children()) s += ch->name;
        return s;
    };
    struct Case {
        const char* name;
        std::size_t to;
        const char* after;
    };
    // Each case starts from the order the one before it left. The index counts places after the
    // child has been taken out: moving d to 1 in "bcda" leaves "bca" and then gives "bdca". An
    // index past the end, such as 99, puts the child last.
    for (Case k : {Case{"c", 0, "cabd"}, Case{"c", 2, "abcd"}, Case{"a", 99, "bcda"},
                   Case{"d", 1, "bdca"}}) {
        engine::SceneObject* o = parent.find(k.name);
        o->transform().setSiblingIndex(k.to);
        EXPECT_EQ(order(), k.after) << k.name << " to " << k.to;
        // With four children the highest index is 3, so 99 reads back as 3.
        EXPECT_EQ(o->transform().siblingIndex(), std::min<std::size_t>(k.to, 3));
    }
    parent.find("a")->transform().setAsFirstSibling();
    parent.find("b")->transform().setAsLastSibling();
    // From "bdca", a to the front gives "abdc", then b to the back gives "adcb".
    EXPECT_EQ(order(), "adcb");
}

TEST(Scenes, TreeVersionsChangeOnTheChangedObjectAndItsAncestorsOnly) {
    // root ─ mid ─ leaf, root ─ side; apart stands alone.
    EngineWorld world;
    auto& root = world.create("root");
    auto& mid = world.create("mid", &root);
    auto& leaf = world.create("leaf", &mid);
    auto& side = world.create("side", &root);
    auto& apart = world.create("apart");
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* touched;  // objects whose version must change; the others must not
    };
    // The cases run in this order on one tree and build on each other: the child freed later is
    // the one made under side here. Moving leaf touches both its old ancestors and its new ones,
    // but not leaf itself, whose own subtree stays the same. Activity and position are not part of
    // the tree's shape, so the last case touches nothing.
    const Case cases[] = {
        {"component on leaf", [&] { leaf.addComponent<Local>(); }, "root mid leaf"},
        {"child made under side", [&] { world.create("new", &side); }, "root side"},
        {"leaf moved under side", [&] { leaf.transform().setParent(&side.transform()); },
         "root mid side"},
        {"siblings reordered", [&] { mid.transform().setAsLastSibling(); }, "root"},
        {"child of side freed",
         [&] {
             world.engine().destroy(*side.find("new"));
             world.step();
         },
         "root side"},
        {"deactivated and moved",
         [&] {
             mid.setActive(false);
             mid.transform().localPosition = {1, 2, 3};
         },
         ""},
    };
    std::vector<engine::SceneObject*> all{&root, &mid, &leaf, &side, &apart};
    for (const Case& k : cases) {
        std::vector<std::uint64_t> before;
        for (auto* o : all) before.push_back(o->treeVersion());
        k.apply();
        std::string touched = k.touched;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The spaces on both sides make only whole names match, and an empty list matches
            // none. No case lists apart, so its version must hold throughout.
            bool want = (" " + touched + " ").find(" " + all[i]->name + " ") != std::string::npos;
            EXPECT_EQ(all[i]->treeVersion() != before[i], want) << k.change << ": " << all[i]->name;
        }
    }
}

TEST(Scenes, TransformsComposeThroughParents) {
    EngineWorld world;
    auto& parent = world.create("p");
    auto& child = world.create("c", &parent);
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().setLocalEulerAngles({0, 90, 0});
    child.transform().localPosition = {0, 0, -1};  // one metre forward of the parent
    glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 9.0f, 1e-4f);  // yaw +90 turns forward from -Z to -X
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Detaching keeps the world position, so the local position becomes the old world one: 10 - 1
    // = 9.
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().localPosition.x, 9.0f, 1e-4f);
    glm::vec3 e = parent.transform().localEulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

// The upper bound is excluded for integers but allowed for floats. An integer range with equal
// bounds returns that bound, and the same seed gives the same draw.
TEST(RandomNumbers, RangesFollowTheEngineConventions) {
    engine::Random::seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = engine::Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(engine::Random::range(5, 5), 5);
    engine::Random::seed(99);
    int a = engine::Random::range(0, 1000);
    engine::Random::seed(99);
    EXPECT_EQ(engine::Random::range(0, 1000), a);
}

TEST(Scenes, SkyFogAndLightBelongToTheSceneThatSetThem) {
    using RS = engine::RenderSettings;
    EngineWorld world;
    auto& sm = world.engine().scenes();
    // Copied before any scene loads, as the values that a scene with no settings must get.
    const glm::vec4 defaultAmbient = RS::ambientLight, defaultTint = RS::skyTint();
    sm.add("Jungle", [](engine::Scene&) {
        RS::fog = true;
        RS::fogColor = {0.2f, 0.3f, 0.2f, 1.0f};
        RS::ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
        RS::setSkyTint({0.5f, 0.5f, 0.5f, 1.0f});
    });
    sm.add("Armoury", [](engine::Scene&) {});  // sets nothing of its own
    sm.loadNow(0);
    EXPECT_TRUE(RS::fog);
    RS::fogDensity = 0.2f;  // changed while playing, too
    sm.loadScene("Armoury");
    world.step();
    EXPECT_EQ(sm.activeScene().name(), "Armoury");
    EXPECT_FALSE(RS::fog);
    // A factor of 1 at a distance of 100 means that fog leaves the colour untouched.
    EXPECT_EQ(RS::fogFactor(100.0f), 1.0f);
    EXPECT_EQ(RS::ambientLight, defaultAmbient);
    EXPECT_EQ(RS::skyTint(), defaultTint);
    sm.loadNow(0);  // and back: the jungle sets its own again
    EXPECT_TRUE(RS::fog);
    // Jungle's builder never sets the density, so the 0.2 from the earlier visit must not come
    // back with the scene.
    EXPECT_NE(RS::fogDensity, 0.2f);
}

}  // namespace

// The UI system keeps its root canvases, their drawing order and each canvas's rectangles
// between frames; every change to the scene's shape must reach those lists.
#include <functional>
#include <string>

#include "UiFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {

std::string drawOrder() {
    std::string s;
    for (Canvas* c : UiSystem::current().canvasesInDrawOrder())
        s += (s.empty() ? "" : " ") + c->object().name;
    return s;
}

// Destroys its target during update, between two frame starts.
class DestroyOnUpdate : public Behaviour {
    PRIMAL_COMPONENT(DestroyOnUpdate)
  public:
    SceneObject* target = nullptr;
    void update() override {
        if (target) Engine::current().destroy(*target);
        target = nullptr;
    }
};

}  // namespace

TEST_F(UiTest, RootCanvasesFollowParentsActivationSortingAndDestruction) {
    Canvas& a = canvas("A", 0);
    Canvas& b = canvas("B", 1);
    SceneObject& holder = world.create("Holder");
    Ui::makeCanvas("C", 2, &holder);
    world.step();
    ASSERT_EQ(drawOrder(), "A B C");

    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* order;
    };
    const Case cases[] = {
        {"B moved under A", [&] { b.object().transform().setParent(&a.object().transform()); },
         "A C"},
        {"B back at the root", [&] { b.object().transform().setParent(nullptr); }, "A B C"},
        {"a canvas added above C", [&] { holder.addComponent<Canvas>().sortingOrder = 3; },
         "A B Holder"},
        {"A drawn last", [&] { a.sortingOrder = 9; }, "B Holder A"},
        {"B deactivated", [&] { b.object().setActive(false); }, "Holder A"},
        {"B active again", [&] { b.object().setActive(true); }, "B Holder A"},
        {"Holder destroyed", [&] { world.engine().destroy(holder); }, "B A"},
    };
    for (const Case& k : cases) {
        k.apply();
        EXPECT_EQ(drawOrder(), k.order) << k.change << ", at once";
        world.step();
        EXPECT_EQ(drawOrder(), k.order) << k.change << ", a frame later";
    }
}

TEST_F(UiTest, RectanglesAddedMovedOrDestroyedUnderACanvasAreKeptInPlaceFromTheFrameStart) {
    // Pixel-sized canvases, so a rectangle pinned to the top-right corner moves with the screen.
    Canvas& left = canvas("Left");
    Canvas& right = canvas("Right");
    for (Canvas* c : {&left, &right}) c->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    SceneObject& doomed = Ui::makeRect(left.object(), "Doomed", UiPlacement::fill()).object();
    world.step();  // the canvases' rectangles are gathered here

    // Made after that, and one moved between canvases: both must be kept in place too.
    RectTransform& added =
        Ui::makeRect(left.object(), "Added", UiPlacement::at({1, 1}, {-20, -20}, {100, 50}));
    RectTransform& moved =
        Ui::makeRect(right.object(), "Moved", UiPlacement::at({1, 1}, {-20, -20}, {100, 50}));
    world.step();
    moved.object().transform().setParent(&left.object().transform(), false);

    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(800, 600), glm::ivec2(640, 480)}) {
        // The last frame starts after a rectangle of the canvas went mid-frame.
        if (screen.x == 640) doomed.addComponent<DestroyOnUpdate>().target = &doomed;
        Screen::setSize(screen.x, screen.y);
        world.step();
        // Read straight from the Transforms: only the frame start has brought them in line.
        glm::vec2 corner = glm::vec2(screen) * 0.5f - glm::vec2(20.0f);
        for (RectTransform* r : {&added, &moved}) {
            glm::vec3 p = r->object().transform().localPosition;
            EXPECT_NEAR(p.x, corner.x, 1e-3f) << r->object().name << " at " << screen.x;
            EXPECT_NEAR(p.y, corner.y, 1e-3f) << r->object().name << " at " << screen.x;
        }
    }
    world.step();  // starts with the rectangle gone
    EXPECT_EQ(left.object().find("Doomed"), nullptr);
}

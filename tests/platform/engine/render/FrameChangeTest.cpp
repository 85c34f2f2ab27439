/*
 * Checks when a 2D draw list counts as different from the one last drawn. The tests hand a list
 * and a screen size to drawn(), which sets the reference, then ask differs() about an altered
 * list. Asking does not move the reference; only drawn() and reset() do, and the drift test
 * depends on that.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/core/Image.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/render/FrameChange.h"

namespace {

using engine::DrawList2D;

// The cases index these batches: 0 carries the picture, 1 the plain rectangle. Each call builds a
// new list, so an unchanged screen has to be recognised by its content.
DrawList2D screen(const std::shared_ptr<const engine::Image>& picture) {
    DrawList2D list;
    list.addRect({0, 0}, {1280, 720}, glm::vec4(1.0f), picture);
    list.addRect({100, 100}, {300, 160}, {0.2f, 0.6f, 0.3f, 1.0f});
    return list;
}

TEST(FrameChange, OnlyChangesThatShowMakeAFrameDiffer) {
    auto picture = engine::Image::make(4, 4, "Backdrop");
    struct Case {
        const char* what;
        std::function<void(DrawList2D&)> change;
        bool differs;
    };
    const Case cases[] = {
        {"nothing", [](DrawList2D&) {}, false},
        {"a third of a pixel", [](DrawList2D& l) { l.batches[1].triangles[0].position.x += 0.3f; },
         false},
        {"a pixel and a bit", [](DrawList2D& l) { l.batches[1].triangles[0].position.y -= 1.1f; },
         true},
        {"a colour step", [](DrawList2D& l) { l.batches[1].triangles[2].color.a -= 1.0f / 255; },
         true},
        {"a tiny colour drift",
         [](DrawList2D& l) { l.batches[1].triangles[2].color.g += 0.1f / 255; }, false},
        {"another picture",
         [](DrawList2D& l) { l.batches[0].image = engine::Image::make(4, 4, "Other"); }, true},
        {"a batch more",
         [](DrawList2D& l) {
             l.addRect({0, 0}, {8, 8}, glm::vec4(1.0f));
         },
         true},
        {"a batch less", [](DrawList2D& l) { l.batches.pop_back(); }, true},
        {"a triangle more",
         [](DrawList2D& l) {
             auto& t = l.batches[1].triangles;
             t.insert(t.end(), t.begin(), t.begin() + 3);
         },
         true},
    };
    // Every case gets its own FrameChange, so no reference is carried over from the case before.
    for (const Case& c : cases) {
        engine::FrameChange change;
        EXPECT_TRUE(change.differs(screen(picture), 1280, 720)) << "nothing drawn yet";
        change.drawn(screen(picture), 1280, 720);
        DrawList2D next = screen(picture);
        c.change(next);
        EXPECT_EQ(change.differs(next, 1280, 720), c.differs) << c.what;
    }
}

TEST(FrameChange, SlowDriftAddsUpAndEditedPixelsOrANewSizeAlwaysShow) {
    auto picture = engine::Image::make(4, 4, "Backdrop");
    engine::FrameChange change;
    change.drawn(screen(picture), 1280, 720);
    DrawList2D drift = screen(picture);
    int steps = 0;
    // The list moves 0.1 pixel a step while the reference stays put, so the tenth step makes a
    // full pixel and ends the loop. If each step were compared with the one before, no step would
    // ever be large enough and the loop would stop at its limit of 100.
    while (!change.differs(drift, 1280, 720) && steps < 100) {
        for (auto& v : drift.batches[0].triangles) v.position.x += 0.1f;
        ++steps;
    }
    EXPECT_EQ(steps, 10) << "a pixel from the frame last drawn, not from the last frame";

    change.drawn(screen(picture), 1280, 720);
    EXPECT_TRUE(change.differs(screen(picture), 1920, 1080));
    // The list still points to the same image, so the raised version is the only sign that its
    // pixels were edited.
    picture->version++;
    EXPECT_TRUE(change.differs(screen(picture), 1280, 720));
    change.drawn(screen(picture), 1280, 720);
    EXPECT_FALSE(change.differs(screen(picture), 1280, 720));
    change.reset();
    EXPECT_TRUE(change.differs(screen(picture), 1280, 720));
}

}  // namespace

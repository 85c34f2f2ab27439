/*
 * Lays out a centred box with a tile beside it, resizes the window and checks that the tile
 * neither overlaps the box nor passes the right edge. Both rectangles are measured on screen after
 * the world has stepped, so the fit is judged by its final result.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/theme/BesideFit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiImage.h"
#include "support/World.h"

namespace {

using engine::UiPlacement;

// The result page's side tile, as the mission builds it: at 16:9 it stands where it always did;
// on a squarer window it ran off the right edge.
TEST(BesideFit, TheSideTileStaysOnScreenRightOfTheBoxOnAnyWindow) {
    testing_support::World world;
    engine::Screen::setSize(1280, 720);
    engine::SceneObject* tile = nullptr;
    engine::SceneObject* box = nullptr;
    world.build([&] {
        engine::Canvas& hud = engine::Ui::makeCanvas("HUD", 10);
        engine::SceneObject& set =
            engine::Ui::makePanel(hud.object(), "Set", UiPlacement::fill(), glm::vec4(0.0f))
                .object();
        // The box reaches 270 right of centre and the tile starts at 440 - 150 = 290, a gap of 20;
        // the tile ends at 590, inside the 640 of half a 1280 window.
        box = &engine::Ui::makePanel(set, "Box", UiPlacement::centered({0, 0}, {540, 620}),
                                     glm::vec4(1.0f))
                   .object();
        tile = &engine::Ui::makePanel(set, "Tile", UiPlacement::centered({440, 0}, {300, 330}),
                                      glm::vec4(1.0f))
                    .object();
        tile->addComponent<content::BesideFit>().Box = box;
    });
    for (glm::ivec2 win : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(800, 600),
                           glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(win.x) + "x" + std::to_string(win.y));
        engine::Screen::setSize(win.x, win.y);
        // The new size has to pass through the frame updates before the rectangles are read.
        world.step(2);
        const engine::UiRect t = engine::Ui::screenRect(engine::RectTransform::of(*tile));
        const engine::UiRect b = engine::Ui::screenRect(engine::RectTransform::of(*box));
        EXPECT_GE(t.x, b.x + b.width);
        EXPECT_LE(t.x + t.width, static_cast<float>(win.x));
        // Cross-multiplied to compare ratios in whole numbers: 1920 * 9 equals 1080 * 16, while
        // 1024 * 9 is 9216 against 12288. At 1920x1080 the tile's centre is expected at 960 + 440
        // * 1.5 = 1620.
        if (win.x * 9 == win.y * 16) {
            EXPECT_NEAR(t.x + t.width / 2.0f, win.x / 2.0f + 440.0f * win.y / 720.0f, 1.0f);
        }
    }
    engine::Screen::setSize(1280, 720);
}

}  // namespace

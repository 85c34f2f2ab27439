// A window resize reaches the picture, the UI layout and the mapping of clicks alike.
#include <SDL2/SDL.h>

#include "RenderFixture.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/SdlInputSource.h"
#include "platform/engine/ui/Ui.h"

namespace {

class ResizeTest : public render_test::RenderFrameTest {
  protected:
    void SetUp() override {
        RenderFrameTest::SetUp();
        if (IsSkipped()) return;
        sdl = std::make_shared<engine::SdlInputSource>();
        engine::Input::installSource(sdl);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        engine::Input::clear();
        RenderFrameTest::TearDown();
        engine::Screen::setSize(1280, 720);
    }

    // What SDL sends when the player drags the window's border.
    static void windowResized(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.data1 = w;
        e.window.data2 = h;
        SDL_PushEvent(&e);
    }
    // A left click at window coordinates (top-left origin).
    static void click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
    }

    std::shared_ptr<engine::SdlInputSource> sdl;
};

TEST_F(ResizeTest, AResizedWindowDrawsAndHitTestsAtItsNewSize) {
    // A red button filling the top-right quarter of the 1280 x 720 reference screen.
    engine::Canvas& canvas = engine::Ui::makeCanvas("Canvas");
    int clicks = 0;
    engine::Ui::makeButton(
        canvas.object(), "Corner", engine::UiPlacement::at({1, 1}, {0, 0}, {640, 360}), "",
        [&] { ++clicks; }, glm::vec4(1, 0, 0, 1));
    engine::Image before = frame();
    ASSERT_EQ(before.width, kWidth);

    windowResized(320, 180);
    engine::Image after = frame();
    EXPECT_EQ(engine::Screen::width(), 320);
    EXPECT_EQ(engine::Screen::height(), 180);
    ASSERT_EQ(after.width, 320);
    ASSERT_EQ(after.height, 180);
    EXPECT_TRUE(render_test::near(at(after, 300, 170), {1, 0, 0, 1}));  // top right
    EXPECT_TRUE(render_test::near(at(after, 170, 100), {1, 0, 0, 1}));  // the quarter's corner
    EXPECT_TRUE(render_test::near(at(after, 150, 80), {0, 0, 0, 1}));   // just outside it
    EXPECT_TRUE(render_test::near(at(after, 310, 10), {0, 0, 0, 1}));   // bottom right

    // Clicks land where the button is drawn now, in window coordinates of the new size.
    click(150, 100);  // screen (150, 80): beside the button
    world.step(3);
    EXPECT_EQ(clicks, 0);
    click(300, 10);  // screen (300, 170)
    world.step(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

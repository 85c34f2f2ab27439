// Feeds real SDL events through SDL's queue (no window needed) and reads them back as input.
#include <SDL2/SDL.h>

#include "InputFixture.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/SdlInputSource.h"

using engine::Input;
using engine::TouchPhase;

namespace {

// Puts an SDL source in place as the input source, so that events pushed by the helpers are read
// on the next world.step(). The helpers only queue; nothing reaches Input before that step.
class SdlInputTest : public InputTest {
  protected:
    SdlInputTest() : sdl(std::make_shared<engine::SdlInputSource>()) {
        Input::installSource(sdl);
        // SDL's event queue is shared by the whole process, so events left by an earlier test or
        // by SDL's own start would otherwise be read as input here.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A plain size keeps the expected pixels easy to work out. The size is global state, so
        // the destructor puts 1280 by 720 back for the tests that follow.
        engine::Screen::setSize(1000, 500);
    }
    ~SdlInputTest() override { engine::Screen::setSize(1280, 720); }

    void key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    // x and y are fractions of the window counted from its top left corner, as SDL reports
    // fingers, not pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    std::shared_ptr<engine::SdlInputSource> sdl;
};

TEST_F(SdlInputTest, KeysArriveByPositionAndRepeatsAreIgnored) {
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    world.step();
    EXPECT_TRUE(Input::getKeyDown("w"));
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    // The key is still down, so this event is the keyboard's auto-repeat. Counting it would give a
    // second down edge for one press.
    key(SDL_KEYDOWN, SDL_SCANCODE_W, 1);
    world.step();
    EXPECT_FALSE(Input::getKeyDown("w"));
    key(SDL_KEYUP, SDL_SCANCODE_W);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    world.step();
    EXPECT_TRUE(Input::getKeyUp("w"));
    EXPECT_TRUE(Input::backPressed());
}

// SDL's finger ids can be any number; they are mapped to 0, 1 and so on in order of arrival, so
// 9001 becomes 0 and 77 becomes 1.
TEST_F(SdlInputTest, FingersGetSmallIdsAndBottomLeftPixels) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.2f);
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    world.step();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL counts y from the top and Input from the bottom: 0.25 * 1000 = 250 and (1 - 0.2) * 500 =
    // 400.
    EXPECT_EQ(touch(0).position, glm::vec2(250.0f, 400.0f));
    EXPECT_EQ(touch(1).position, glm::vec2(500.0f, 250.0f));

    finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f);
    finger(SDL_FINGERUP, 9001, 0.25f, 0.2f);
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1).phase, TouchPhase::Moved);
    EXPECT_NEAR(touch(1).deltaPosition.x, 100.0f, 1e-3f);

    // The freed id goes to the next new finger.
    finger(SDL_FINGERDOWN, 123, 0.1f, 0.1f);
    // Finger 9001 ended in the frame before, so id 0 is free although id 1 is still in use.
    world.step();
    EXPECT_EQ(touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(touch(0).position, glm::vec2(100.0f, 450.0f));
}

TEST_F(SdlInputTest, FocusLossFreesTheIdsOfFingersThatNeverLift) {
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&away);
    // Two steps, because a cancelled touch is still reported for one frame before it leaves the
    // list.
    world.step(2);  // finger 5's up never comes
    EXPECT_EQ(Input::touchCount(), 0);

    finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Had finger 5 kept its id, this finger would have been given 1.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);  // the smallest id is free again
}

TEST_F(SdlInputTest, MouseMadeUpFromTouchesIsIgnored) {
    // SDL also sends mouse events for touches and marks them with this mouse id. Taking them as
    // well would count one finger twice, once as a touch and once as a mouse.
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    world.step();
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);

    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    world.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // The real mouse stands in for finger 0, with y turned over: 500 - 100 = 400.
    EXPECT_EQ(touch(0).position, glm::vec2(100.0f, 400.0f));
}

TEST_F(SdlInputTest, CloseAsksToQuitAndResizeSetsTheScreen) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    SDL_PushEvent(&resize);
    world.step();
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    EXPECT_FALSE(sdl->quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world.step();
    EXPECT_TRUE(sdl->quitRequested());
    // The request passes from the source to the engine within the same step.
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace

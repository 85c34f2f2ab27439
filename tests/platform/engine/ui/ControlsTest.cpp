/*
 * Drives sliders, scrollbars, buttons, scroll views and layouts on a canvas and checks the values,
 * rectangles and callbacks that result. Tests feed the pointer by hand through press, moveTo and
 * release, or set a value straight on a control, and then read the control back. Where a layout or
 * a linked bar has to catch up, or a destroyed object has to go, the world is stepped before
 * anything is read. Expected positions are in a 1280 x 720 space with y running up, so a centred
 * control sits at (640, 360).
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/GridLayout.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/VerticalLayout.h"

using namespace engine;
using uitest::UiTest;

namespace {

class ControlsTest : public UiTest {
  protected:
    // With readInput off, the events a test sends are the ones that count: stepping the world
    // between a press and its release does not mix in pointers taken from Input.
    ControlsTest() { events().readInput = false; }
};

}  // namespace

TEST_F(ControlsTest, WholeNumberSliderRoundsClampsAndReportsOnlyChanges) {
    Canvas& c = canvas();
    Slider& s = Ui::makeSlider(c.object(), "Sensitivity", UiPlacement::centered({0, 0}, {300, 30}),
                               0, 10, true);
    std::vector<float> reported;
    s.onValueChanged.addListener([&](float v) { reported.push_back(v); });
    struct Case {
        float set, value;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Values outside 0 to 10 end
    // on the nearer limit: -5 becomes 0 and 99 becomes 10.
    const Case cases[] = {{2.4f, 2}, {2.6f, 3}, {2.5f, 2}, {3.5f, 4}, {-5, 0}, {99, 10}, {10, 10}};
    for (const Case& k : cases) {
        s.setValue(k.set);
        EXPECT_EQ(s.value(), k.value) << "set " << k.set;
    }
    // 10 twice in a row reports once; so did 2.4 then 2.5 (both 2).
    EXPECT_EQ(reported, (std::vector<float>{2, 3, 2, 4, 0, 10}));

    // The silent setter moves the value, and with it the fill and handle, but the listener's list
    // stays at its six entries.
    s.setValueWithoutNotify(5);
    EXPECT_EQ(s.value(), 5);
    EXPECT_EQ(reported.size(), 6u);
    EXPECT_NEAR(s.normalizedValue(), 0.5f, 1e-6f);
    // Fill and handle follow the value inside their areas.
    EXPECT_NEAR(s.fillRect->anchorMax.x, 0.5f, 1e-6f);
    EXPECT_NEAR(s.handleRect->anchorMin.x, 0.5f, 1e-6f);
    // Half of the range puts the handle in the middle of its area, which for a slider centred on a
    // 1280-wide screen is x = 640.
    EXPECT_NEAR(Ui::screenRect(*s.handleRect).center().x, 640.0f, 1e-3f);

    // Whole numbers must be off first, or 2.25 would be rounded to 2. The new range then starts
    // above 2.25, so the value is lifted to 3.
    s.setWholeNumbers(false);
    s.setValue(2.25f);
    EXPECT_FLOAT_EQ(s.value(), 2.25f);
    s.setRange(3, 8);  // narrowing the range re-clamps and reports
    EXPECT_EQ(s.value(), 3);
    EXPECT_EQ(reported.back(), 3);
}

TEST_F(ControlsTest, PressingAndDraggingTheTrackSetsTheValue) {
    Canvas& c = canvas();
    // Track from x = 540 to 740 on the screen.
    Slider& s =
        Ui::makeSlider(c.object(), "Zoom", UiPlacement::centered({0, 0}, {200, 20}), 0, 1, false);
    int changes = 0;
    s.onValueChanged.addListener([&](float) { ++changes; });

    // The press lands 50 units into the 200-unit track, giving 50 / 200 = 0.25; three units
    // further gives 53 / 200 = 0.265.
    press({590, 360});
    EXPECT_NEAR(s.value(), 0.25f, 1e-4f);
    moveTo({593, 360});  // sliders follow at once, below the drag threshold too
    EXPECT_NEAR(s.value(), 0.265f, 1e-4f);
    moveTo({900, 420});  // far past the end, above the track
    EXPECT_EQ(s.value(), 1.0f);
    release({900, 420});
    // One report each for 0.25, 0.265 and 1; the release adds none because the value stays the
    // same.
    EXPECT_EQ(changes, 3);

    // Grabbing the handle off-centre does not make it jump.
    glm::vec2 handle = Ui::screenRect(*s.handleRect).center();
    // The 5-unit offset between pointer and handle centre is kept for the whole drag. The pointer
    // then travels 100 of the track's 200 units to the left, which takes the value from 1 to 0.5.
    press(handle - glm::vec2(5, 0));
    EXPECT_EQ(s.value(), 1.0f);
    moveTo(handle - glm::vec2(105, 0));
    EXPECT_NEAR(s.value(), 0.5f, 1e-4f);
    release(handle - glm::vec2(105, 0));

    // Vertical, and not interactable.
    Slider& v = Ui::makeSlider(c.object(), "Volume", UiPlacement::at({0, 0}, {100, 100}, {20, 200}),
                               0, 100, true, Slider::Direction::BottomToTop);
    // This track runs from y = 100 to y = 300, so pressing at 150 is a quarter of the way up: 25
    // of 100. The later press at 250 would give 75 if the slider still answered.
    press({110, 150});
    EXPECT_EQ(v.value(), 25);
    release({110, 150});
    v.interactable = false;
    press({110, 250});
    release({110, 250});
    EXPECT_EQ(v.value(), 25);
}

TEST_F(ControlsTest, ScrollbarDrivesALinkedScrollViewAndFollowsIt) {
    Canvas& c = canvas();
    ScrollRect& view =
        Ui::makeScrollView(c.object(), "Levels", UiPlacement::centered({0, 0}, {600, 400}));
    // The grid decides the size of its children, so the 1 x 1 placement given to the buttons below
    // is replaced by the 100 x 100 cell. With fitHeight it also sets the content's height, which
    // is what gives the view something to scroll.
    GridLayout& grid = view.content->object().addComponent<GridLayout>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {10, 10, 10, 10};
    grid.columns = 5;
    grid.fitHeight = true;
    for (int i = 0; i < 30; ++i)
        Ui::makeButton(view.content->object(), "Level" + std::to_string(i + 1),
                       UiPlacement::centered({0, 0}, {1, 1}), std::to_string(i + 1));
    world.step();

    // 6 rows of 100 with 10 between and 10 around.
    EXPECT_NEAR(view.content->size().y, 6 * 100 + 5 * 10 + 20, 1e-3f);
    // Level7 has index 6; with five columns that is row 6 / 5 = 1 and column 6 % 5 = 1. One step
    // is a cell plus its spacing, 110. Screen y runs up, so the lower row has the smaller y.
    RectTransform* seventh = Ui::findByName("Level7")->getComponent<RectTransform>();
    UiRect cell = Ui::screenRect(*seventh),
           first = Ui::screenRect(*Ui::findByName("Level1")->getComponent<RectTransform>());
    EXPECT_NEAR(cell.x - first.x, 110, 1e-3f);  // row 1, column 1
    EXPECT_NEAR(first.y - cell.y, 110, 1e-3f);
    EXPECT_NEAR(cell.width, 100, 1e-3f);

    Scrollbar* bar = view.verticalScrollbar();
    ASSERT_NE(bar, nullptr);
    // The handle's share of the track is the visible part of the content: 400 of 670 units, about
    // 0.6.
    EXPECT_NEAR(bar->size(), 400.0f / 670.0f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);  // showing the top

    // In this direction no frame is needed: setting the bar moves the view at once. The other way
    // round, below, the bar is read after a step.
    bar->setValue(10.0f / 30.0f);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 10.0f / 30.0f, 1e-4f);
    // Hidden part 270 units: a third from the bottom leaves 180 scrolled past at the top.
    EXPECT_NEAR(view.content->anchoredPosition().y, 270.0f * (1.0f - 10.0f / 30.0f), 1e-2f);

    view.setVerticalNormalizedPosition(0.0f);
    world.step();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);

    // Dragging the bar's handle to the top of its track scrolls back to the top.
    UiRect handle = Ui::screenRect(*bar->handleRect);
    press(handle.center());
    // Moving 400 units up is more than the handle can travel, as it fills about 0.6 of its track,
    // so the value stops at 1.
    moveTo(handle.center() + glm::vec2(0, 400));
    release(handle.center() + glm::vec2(0, 400));
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ControlsTest, ScrollViewForgetsABarDestroyedBeforeIt) {
    Canvas& c = canvas();
    ScrollRect& view =
        Ui::makeScrollView(c.object(), "Levels", UiPlacement::centered({0, 0}, {600, 400}));
    // Content of 1200 in a 400-tall view leaves 800 units to scroll, so a position of 0.5 can be
    // held and read back.
    view.content->sizeDelta.y = 1200;
    world.step();
    Scrollbar* bar = view.verticalScrollbar();
    ASSERT_NE(bar, nullptr);
    world.engine().destroy(bar->object());  // a short list drops its bar
    world.step(2);
    EXPECT_EQ(view.verticalScrollbar(), nullptr);
    view.setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.5f, 1e-4f);

    Scrollbar& other =
        Ui::makeScrollbar(c.object(), "Other", UiPlacement::centered({400, 0}, {20, 400}),
                          Scrollbar::Direction::BottomToTop);
    // The view's position wins when a bar is linked: the new bar takes over the 0.5 set above
    // instead of moving the view to its own value.
    view.setVerticalScrollbar(&other);  // relinking lets go of the dead bar without touching it
    world.step();
    EXPECT_NEAR(other.value(), 0.5f, 1e-4f);
}

// Each control points at parts it does not own; destroying one part alone must leave the
// control working (and, under AddressSanitizer, reading no freed memory).
TEST_F(ControlsTest, ControlsGoOnWhenAPartTheyPointAtIsDestroyed) {
    Canvas& c = canvas();
    struct Case {
        const char* control;
        const char* part;
    };
    // The part is a path of child names below the control, as find() takes it. Each case builds a
    // new control, so a part lost in one case is not missing in the next.
    const Case cases[] = {{"Slider", "Handle Slide Area/Handle"}, {"Slider", "Fill Area/Fill"},
                          {"Bar", "Sliding Area/Handle"},         {"Button", "Text"},
                          {"View", "Viewport/Content"},           {"View", "Scrollbar Vertical"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.control) + " without " + k.part);
        auto place = UiPlacement::centered({0, 0}, {300, 200});
        SceneObject* control = nullptr;
        Slider* slider = nullptr;
        Scrollbar* bar = nullptr;
        ScrollRect* view = nullptr;
        // Wrapping the literal in std::string compares the characters; two const char pointers
        // would be compared by address.
        if (k.control == std::string("Slider")) {
            slider = &Ui::makeSlider(c.object(), k.control, place, 0, 10, false);
            control = &slider->object();
        } else if (k.control == std::string("Bar")) {
            bar = &Ui::makeScrollbar(c.object(), k.control, place);
            control = &bar->object();
        } else if (k.control == std::string("Button")) {
            Button& b = Ui::makeButton(c.object(), k.control, place, "Go");
            // Points the button at its own label, so destroying the label takes away the graphic
            // the button tints when hovered or pressed.
            b.targetGraphic = b.object().find("Text")->getComponent<Graphic>();
            control = &b.object();
        } else {
            view = &Ui::makeScrollView(c.object(), k.control, place);
            view->content->sizeDelta.y = 1200;
            control = &view->object();
        }
        world.step();
        SceneObject* part = control->find(k.part);
        ASSERT_NE(part, nullptr);
        world.engine().destroy(*part);
        world.step();
        // Hover, press, drag and release over it, then set values: all on the next frames.
        glm::vec2 centre = Ui::screenCenter(*control);
        moveTo(centre);
        press(centre);
        moveTo(centre + glm::vec2(40, -30));
        world.step();
        release(centre + glm::vec2(40, -30));
        // Only the slider and bar values are checked afterwards. For the view and the button it is
        // enough that the calls return, since one view case has no content left to scroll.
        if (slider) slider->setValue(7);
        if (bar) bar->setValue(0.25f);
        if (view) view->setVerticalNormalizedPosition(0.5f);
        world.step(2);
        if (slider) {
            EXPECT_EQ(slider->value(), 7);
        }
        if (bar) {
            EXPECT_FLOAT_EQ(bar->value(), 0.25f);
        }
        // All cases use the same place on the canvas, so a control left behind would lie under the
        // next one and could take its pointer events.
        world.engine().destroy(*control);
        world.step();
    }
}

TEST_F(ControlsTest, SettersKeepTheirValueWhenGivenNaNOrInfinity) {
    Canvas& c = canvas();
    Slider& slider = Ui::makeSlider(c.object(), "Volume", UiPlacement::centered({0, 0}, {400, 40}),
                                    0.0f, 1.0f, false);
    Scrollbar& bar =
        Ui::makeScrollbar(c.object(), "Bar", UiPlacement::centered({0, 100}, {20, 300}));
    UiImage& image = Ui::makePanel(c.object(), "Panel", UiPlacement::centered({0, -100}, {50, 50}),
                                   {1, 1, 1, 1});
    CanvasGroup& group = image.object().addComponent<CanvasGroup>();
    int changes = 0;
    slider.onValueChanged.addListener([&](float) { ++changes; });
    bar.onValueChanged.addListener([&](float) { ++changes; });
    slider.setValue(0.25f);
    bar.setValue(0.5f);
    bar.setSize(0.3f);
    image.setFillAmount(0.75f);
    image.setAlpha(0.6f);
    group.setAlpha(0.4f);
    // The valid values set above have already called the listeners, so the count restarts here and
    // covers the bad values alone.
    changes = 0;

    // Infinity is refused, not clamped. A finite 99 would end at the slider's maximum, but
    // INFINITY must leave it at 0.25 and not at 1.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        slider.setValue(bad);
        bar.setValue(bad);
        bar.setSize(bad);
        image.setFillAmount(bad);
        image.setAlpha(bad);
        group.setAlpha(bad);
    }
    EXPECT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(bar.value(), 0.5f);
    EXPECT_EQ(bar.size(), 0.3f);
    EXPECT_EQ(image.fillAmount(), 0.75f);
    EXPECT_EQ(image.alpha(), 0.6f);
    EXPECT_EQ(group.alpha(), 0.4f);
    EXPECT_EQ(changes, 0);
}

TEST_F(ControlsTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    Canvas& c = canvas();
    // The menu starts with zero height and hangs from the screen's top-left corner, so the height
    // read later can come only from fitHeight.
    RectTransform& menu =
        Ui::makeRect(c.object(), "Menu", UiPlacement::at({0, 1}, {0, 0}, {300, 0}));
    VerticalLayout& layout = menu.object().addComponent<VerticalLayout>();
    layout.spacing = 5;
    layout.padding = {10, 10, 20, 20};
    layout.fitHeight = true;
    RectTransform& a = Ui::makeRect(menu.object(), "A", UiPlacement::centered({0, 0}, {50, 40}));
    RectTransform& hidden =
        Ui::makeRect(menu.object(), "Hidden", UiPlacement::centered({0, 0}, {50, 400}));
    RectTransform& b = Ui::makeRect(menu.object(), "B", UiPlacement::centered({0, 0}, {50, 60}));
    hidden.object().setActive(false);
    world.step();
    // Padding is left, right, top, bottom. The sum is 145: the inactive child adds neither its 400
    // units nor a second gap of 5.
    EXPECT_NEAR(menu.size().y, 20 + 40 + 5 + 60 + 20, 1e-3f);
    UiRect ra = Ui::screenRect(a), rb = Ui::screenRect(b);
    EXPECT_NEAR(ra.max().y, 720 - 20, 1e-3f);
    EXPECT_NEAR(rb.max().y, 720 - 20 - 40 - 5, 1e-3f);
    EXPECT_NEAR(ra.x, 10, 1e-3f);
    // Children are stretched across the menu: 300 less 10 on either side gives 280, whatever their
    // own width of 50 was.
    EXPECT_NEAR(ra.width, 280, 1e-3f);
}

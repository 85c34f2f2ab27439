/*
 * Checks what UI graphics hand to the renderer by building a draw list and measuring its
 * triangles. A test sets up images or texts on a canvas, calls drawList(), and then compares the
 * area, bounds, texture coordinates, colours or number of batches with values worked out by hand.
 * A quad is two triangles of three vertices, so vertex counts divided by six give the pieces or
 * glyphs drawn. For screen canvases the positions are screen pixels with y up, and for the world
 * canvas they are canvas units with the transform kept beside them in the batch.
 */
#include <algorithm>

#include "UiFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/FaceCamera.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"

using namespace engine;
using uitest::allVertices;
using uitest::area;
using uitest::UiTest;

namespace {

// Starts inside out, with lo far above hi, so the first vertex replaces both. An empty vertex list
// leaves it that way and gives a negative width.
struct Bounds {
    glm::vec2 lo{1e9f}, hi{-1e9f};
};
Bounds boundsOf(const std::vector<Vertex2D>& v) {
    Bounds b;
    for (auto& x : v) {
        b.lo = glm::min(b.lo, x.position);
        b.hi = glm::max(b.hi, x.position);
    }
    return b;
}

}  // namespace

TEST_F(UiTest, FillAmountShapesTheEmittedGeometry) {
    // A 200 x 100 image whose lower-left corner sits at (100, 100) on the screen.
    struct Case {
        const char* name;
        UiImage::FillMethod method;
        // A plain int because the fill methods have separate sets of origins: left or right for
        // horizontal, an edge for radial, a corner for the quarter circle.
        int origin;
        bool clockwise;
        float amount;
        // Share of the full 200 x 100 = 20000 units that must be covered. It is checked beside the
        // bounds because two shapes can share a box: the corner fill at one half spans the whole
        // image yet covers 10000.
        float areaFraction;
        glm::vec2 lo, hi;  // expected bounds of what is drawn
    };
    using M = UiImage::FillMethod;
    // Linear fills cut a strip: a quarter from the right is 50 wide, x from 250 to 300. Radial
    // fills sweep in proportion to the rectangle and not by true angle. The eighth from the top
    // ends exactly in the corner (300, 200), making the triangle (200, 150), (200, 200), (300,
    // 200) of 100 x 50 / 2 = 2500 units, an eighth of 20000. The half circle turns about the
    // middle of the bottom edge, so half of it is the left half of the image.
    const Case cases[] = {
        {"horizontal half from the left",
         M::Horizontal,
         UiImage::OriginLeft,
         true,
         0.5f,
         0.5f,
         {100, 100},
         {200, 200}},
        {"horizontal quarter from the right",
         M::Horizontal,
         UiImage::OriginRight,
         true,
         0.25f,
         0.25f,
         {250, 100},
         {300, 200}},
        {"vertical half from the top",
         M::Vertical,
         UiImage::OriginTop,
         true,
         0.5f,
         0.5f,
         {100, 150},
         {300, 200}},
        // From six o'clock clockwise: the lower-left quarter around the centre (200, 150).
        {"radial quarter",
         M::Radial360,
         UiImage::Origin360Bottom,
         true,
         0.25f,
         0.25f,
         {100, 100},
         {200, 150}},
        {"radial quarter anticlockwise",
         M::Radial360,
         UiImage::Origin360Bottom,
         false,
         0.25f,
         0.25f,
         {200, 100},
         {300, 150}},
        {"radial eighth",
         M::Radial360,
         UiImage::Origin360Top,
         true,
         0.125f,
         0.125f,
         {200, 150},
         {300, 200}},
        {"radial half",
         M::Radial360,
         UiImage::Origin360Bottom,
         true,
         0.5f,
         0.5f,
         {100, 100},
         {200, 200}},
        {"radial full",
         M::Radial360,
         UiImage::Origin360Bottom,
         true,
         1.0f,
         1.0f,
         {100, 100},
         {300, 200}},
        {"half circle, half way",
         M::Radial180,
         UiImage::Origin180Bottom,
         true,
         0.5f,
         0.5f,
         {100, 100},
         {200, 200}},
        {"corner fill, half way",
         M::Radial90,
         UiImage::Origin90BottomLeft,
         true,
         0.5f,
         0.5f,
         {100, 100},
         {300, 200}},
    };
    Canvas& c = canvas();
    UiImage& img =
        Ui::makeImage(c.object(), "Lens", UiPlacement::at({0, 0}, {100, 100}, {200, 100}), nullptr);
    img.type = UiImage::Type::Filled;
    // One image serves all the cases, so each pass sets every fill field and nothing carries over
    // from the row before.
    for (const Case& k : cases) {
        img.fillMethod = k.method;
        img.fillOrigin = k.origin;
        img.fillClockwise = k.clockwise;
        img.setFillAmount(k.amount);
        auto v = allVertices(drawList());
        EXPECT_NEAR(area(v), 200.0f * 100.0f * k.areaFraction, 1.0f) << k.name;
        Bounds b = boundsOf(v);
        EXPECT_NEAR(b.lo.x, k.lo.x, 0.01f) << k.name;
        EXPECT_NEAR(b.lo.y, k.lo.y, 0.01f) << k.name;
        EXPECT_NEAR(b.hi.x, k.hi.x, 0.01f) << k.name;
        EXPECT_NEAR(b.hi.y, k.hi.y, 0.01f) << k.name;
    }
    // An amount of zero gives no batch at all, not a batch with empty triangles. Amounts below
    // zero are stored as 0.
    img.setFillAmount(0.0f);
    EXPECT_TRUE(drawList().batches.empty());
    img.setFillAmount(-3.0f);
    EXPECT_EQ(img.fillAmount(), 0.0f);
}

TEST_F(UiTest, HorizontalFillCropsTheSpriteInsteadOfSquashingIt) {
    Canvas& c = canvas();
    auto sprite = Image::make(64, 16, "bar");
    UiImage& bar =
        Ui::makeImage(c.object(), "Health", UiPlacement::at({0, 0}, {0, 0}, {200, 20}), sprite);
    bar.type = UiImage::Type::Filled;
    bar.fillMethod = UiImage::FillMethod::Horizontal;
    bar.setFillAmount(0.3f);
    auto list = drawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].image, sprite);
    // The largest u shows how much of the sprite is used. At 0.3 the bar shows the sprite's left
    // 30 percent; a squashed sprite would still reach u = 1.
    float maxU = 0.0f;
    for (auto& v : list.batches[0].triangles) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.3f, 1e-5f);
}

TEST_F(UiTest, SlicedImageKeepsItsBordersAtTheirPixelSize) {
    Canvas& c = canvas();
    auto sprite = Image::make(40, 40, "frame");
    UiImage& frame =
        Ui::makeImage(c.object(), "Frame", UiPlacement::at({0, 0}, {0, 0}, {300, 100}), sprite);
    frame.type = UiImage::Type::Sliced;
    frame.border = {10, 10, 10, 10};
    auto v = allVertices(drawList());
    // Borders on four sides cut the image into 3 x 3 pieces of six vertices each, 54 in all, which
    // together still cover the full 300 x 100.
    EXPECT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(area(v), 300.0f * 100.0f, 0.5f);
    // The lower-left corner piece: 10 x 10 units showing the sprite's 10 x 10 corner.
    auto corner = std::find_if(v.begin(), v.end(), [](const Vertex2D& x) {
        return std::abs(x.position.x - 10) < 1e-3f && std::abs(x.position.y - 10) < 1e-3f;
    });
    // Must stop the test here if no vertex was found, since the lines below read through the
    // iterator.
    ASSERT_NE(corner, v.end());
    // Ten of the sprite's 40 pixels give u = 0.25. v counts from the top of the picture, so ten
    // pixels above its bottom edge is 30 / 40 = 0.75.
    EXPECT_NEAR(corner->uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(corner->uv.y, 0.75f, 1e-5f);
}

TEST_F(UiTest, SetNativeSizeAndPreserveAspectFollowTheSprite) {
    Canvas& c = canvas();
    UiImage& scope = Ui::makeImage(c.object(), "Scope", UiPlacement::fill(), Image::make(512, 256));
    // The image was placed to fill the canvas, so this also has to stop the anchors from
    // stretching. Otherwise the sizeDelta of 400 set below would be added to the canvas size
    // instead of being the size itself.
    scope.setNativeSize();
    EXPECT_EQ(scope.rectTransform().size(), glm::vec2(512, 256));

    scope.rectTransform().sizeDelta = {400, 400};
    scope.preserveAspect = true;
    // The sprite is twice as wide as it is tall, so inside a 400 x 400 rectangle it keeps the full
    // width and takes 200 of the height.
    Bounds b = boundsOf(allVertices(drawList()));
    EXPECT_NEAR(b.hi.x - b.lo.x, 400, 1e-3f);
    EXPECT_NEAR(b.hi.y - b.lo.y, 200, 1e-3f);
}

TEST_F(UiTest, TextEmitsGlyphQuadsFromTheAtlasAndGrowsWithTheString) {
    Canvas& c = canvas();
    Text& t =
        Ui::makeText(c.object(), "Target", UiPlacement::centered({0, 0}, {800, 100}), "3", 40);
    t.alignment = Text::Alignment::MiddleLeft;
    auto font = Font::ui(false);
    ASSERT_TRUE(font) << "the UI font is installed with the engine's packages";

    // Measures the drawn glyphs from the leftmost to the rightmost edge, and leaves the string set
    // on t. The lambda returns a float, so it can't use ASSERT, which returns nothing; it reports
    // with EXPECT and leaves early before indexing an empty list.
    auto widthOf = [&](const std::string& s) {
        t.text = s;
        auto list = drawList();
        EXPECT_EQ(list.batches.size(), 1u);
        if (list.batches.empty()) return 0.0f;
        EXPECT_EQ(list.batches[0].image, font->atlas());
        Bounds b = boundsOf(list.batches[0].triangles);
        return b.hi.x - b.lo.x;
    };
    float one = widthOf("3");
    float three = widthOf("3 / 5");
    float more = widthOf("30 / 50 KILLS");
    // The widths are compared as ratios, so the checks do not depend on the exact measures of the
    // installed font.
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(three, one * 2.0f);
    EXPECT_GT(more, three * 1.5f);
    // Blanks advance the pen but draw nothing: three glyphs for "3 / 5".
    t.text = "3 / 5";
    EXPECT_EQ(drawList().batches[0].triangles.size(), 3u * 6u);
    // The preferred width and the drawn edges need not agree exactly, so a fifth of the font size,
    // 8 units, is allowed. widthOf sets the string t already holds, so it makes no difference
    // which argument is evaluated first.
    EXPECT_NEAR(t.preferredWidth(), widthOf("3 / 5"), 40.0f * 0.2f);
}

TEST_F(UiTest, TextIsRasterisedAtItsSizeOnTheScreen) {
    // On a 1920 x 1080 screen a 20-unit text is 30 pixels tall: its glyph quads must map one
    // atlas pixel to one screen pixel so it stays sharp.
    Screen::setSize(1920, 1080);
    Canvas& c = canvas();
    Ui::makeText(c.object(), "Label", UiPlacement::centered({0, 0}, {400, 60}), "H", 20);
    auto list = drawList();
    ASSERT_EQ(list.batches.size(), 1u);
    auto& tri = list.batches[0].triangles;
    Bounds b = boundsOf(tri);
    // The ranges start reversed within 0 to 1, so the first vertex sets both ends.
    float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
    for (auto& v : tri) {
        uMin = std::min(uMin, v.uv.x), uMax = std::max(uMax, v.uv.x);
        vMin = std::min(vMin, v.uv.y), vMax = std::max(vMax, v.uv.y);
    }
    // Texture coordinates times the atlas size give atlas pixels, which must match the quad's size
    // in screen pixels. A glyph rasterised at 20 and enlarged by 1.5 would cover only two thirds
    // as many atlas pixels.
    float atlas = static_cast<float>(Font::kAtlasSize);
    EXPECT_NEAR(b.hi.x - b.lo.x, (uMax - uMin) * atlas, 0.5f);
    EXPECT_NEAR(b.hi.y - b.lo.y, (vMax - vMin) * atlas, 0.5f);
    EXPECT_GT(b.hi.y - b.lo.y, 20.0f);  // a capital H of a 30-pixel font
}

TEST(Font, APaintedLineCoversThePixelsItsDrawnLineWould) {
    // Same text, same pen: the picture's painted pixels lie where drawLine's quads fall
    // (screen y up, picture rows down), in the colour asked for, the rest untouched.
    auto font = Font::ui(true);
    ASSERT_TRUE(font);
    auto picture = Image::make(200, 80);
    // Clears the picture to black, so that a pixel with any colour in it must have been painted by
    // the call below.
    std::fill(picture->pixels.begin(), picture->pixels.end(), std::uint8_t{0});
    const glm::vec2 pen{20, 30};
    font->paintLine(*picture, "Hg", pen, 32, {1, 0, 0, 1});
    DrawList2D list;
    font->drawLine(list, "Hg", pen, 32, {1, 0, 0, 1});
    ASSERT_EQ(list.batches.size(), 1u);
    Bounds quads = boundsOf(list.batches[0].triangles);

    // The box starts inside out, beyond any pixel of the 200 x 80 picture, and closes in on the
    // painted pixels.
    int x0 = 1 << 20, x1 = -1, row0 = 1 << 20, row1 = -1, red = 0, other = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            // Four bytes per pixel, rows stored one after another from the top; 200 is the
            // picture's width and has to change with it.
            const std::uint8_t* px = &picture->pixels[(static_cast<std::size_t>(y) * 200 + x) * 4];
            // Alpha is left out of the test. Soft glyph edges are darker reds with green and blue
            // still zero, so they count as red, and anything in "other" means a wrong colour was
            // written.
            if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
            (px[1] == 0 && px[2] == 0 ? red : other)++;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            row0 = std::min(row0, y), row1 = std::max(row1, y);
        }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
    // x1 and row1 are the last painted pixels, so one is added to get the outer edge that the
    // quads' bounds describe. Rows are turned over with 80 - y, and 1.5 pixels of slack allow for
    // soft edges.
    EXPECT_NEAR(x0, quads.lo.x, 1.5f);
    EXPECT_NEAR(x1 + 1, quads.hi.x, 1.5f);
    EXPECT_NEAR(row0, 80.0f - quads.hi.y, 1.5f);      // the H's top
    EXPECT_NEAR(row1 + 1, 80.0f - quads.lo.y, 1.5f);  // the g's tail, under the baseline
    // The pen's y of 30 puts the baseline at row 80 - 30 = 50, so paint below that row proves the
    // tail of the g was not cut off.
    EXPECT_GT(row1 + 1, 80 - 30);
}

TEST_F(UiTest, TextWrapsToItsRectAndBestFitShrinksToFit) {
    Canvas& c = canvas();
    Text& t = Ui::makeText(c.object(), "Hint", UiPlacement::centered({0, 0}, {200, 300}),
                           "TAKE DOWN ALL TARGETS BEFORE THE TIME RUNS OUT", 24, glm::vec4(1),
                           Text::Alignment::UpperLeft);
    // The string is far wider than 200 units at size 24, so it must break into lines; a height
    // above 48 rules out a single line.
    Bounds wrapped = boundsOf(allVertices(drawList()));
    EXPECT_LE(wrapped.hi.x - wrapped.lo.x, 200.5f);
    EXPECT_GT(wrapped.hi.y - wrapped.lo.y, 24.0f * 2.0f);  // several lines

    t.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    Bounds oneLine = boundsOf(allVertices(drawList()));
    EXPECT_GT(oneLine.hi.x - oneLine.lo.x, 400.0f);
    EXPECT_LT(oneLine.hi.y - oneLine.lo.y, 30.0f);

    // At size 24 the wrapped text was taller than 48, so it can't fit the new height of 40. Best
    // fit may go up to 40 but has to settle below 24 here, and wrapping stays on while it
    // searches.
    t.horizontalOverflow = Text::HorizontalOverflow::Wrap;
    t.rectTransform().sizeDelta = {200, 40};
    t.bestFit = true;
    t.bestFitMinSize = 4;
    t.bestFitMaxSize = 40;
    Bounds fitted = boundsOf(allVertices(drawList()));
    EXPECT_LT(t.resolvedFontSize(), 24);
    EXPECT_LE(fitted.hi.y - fitted.lo.y, 40.5f);
    EXPECT_LE(fitted.hi.x - fitted.lo.x, 200.5f);
}

TEST_F(UiTest, BrokenUtf8DrawsReplacementsAndZeroSpacingKeepsEveryLine) {
    Canvas& c = canvas();
    Text& t = Ui::makeText(c.object(), "Label", UiPlacement::centered({0, 0}, {800, 100}), "", 30,
                           glm::vec4(1), Text::Alignment::UpperLeft);
    // Counts glyph quads, six vertices each. It changes the string on t, so the layout settings
    // made between calls apply to the next count.
    auto glyphsOf = [&](const std::string& s) {
        t.text = s;
        return allVertices(drawList()).size() / 6;
    };
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    // Each byte of a sequence that is no character shows as one replacement mark.
    struct Case {
        const char* bytes;
        std::size_t marks;
    };
    for (Case k : {Case{"\xC0\xAF", 2},             // overlong '/'
                   Case{"\xED\xA0\x80", 3},         // a UTF-16 surrogate
                   Case{"\xF4\x90\x80\x80", 4}}) {  // past U+10FFFF
        std::string expected = "A";
        for (std::size_t i = 0; i < k.marks; ++i) expected += fffd;
        expected += "B";
        // The expected string holds real replacement characters, so both strings should draw
        // alike. The last check, marks plus A and B, makes sure the mark itself draws a glyph;
        // without it two strings that both lost their marks would pass.
        std::size_t want = glyphsOf(expected);
        // The B is joined on at run time. Written inside the literal it would be read as another
        // hex digit of the escape before it.
        EXPECT_EQ(glyphsOf(std::string("A") + k.bytes + "B"), want) << k.marks;
        EXPECT_EQ(want, k.marks + 2);
    }

    // Zero spacing stacks the lines on the first one, so truncation keeps them all.
    t.lineSpacing = 0.0f;
    EXPECT_EQ(glyphsOf("AB\nCD"), 4u);
    // A negative spacing must behave like zero and still draw A, B, C and D.
    t.lineSpacing = -1.0f;
    EXPECT_EQ(glyphsOf("AB\nCD"), 4u);
}

TEST_F(UiTest, DrawListFollowsHierarchyAndSortingOrderAndMergesSharedPictures) {
    auto sprite = Image::make(8, 8, "icon");
    Canvas& top = canvas("Popups", 10);  // made first, drawn last
    Canvas& hud = canvas("Hud", 0);
    UiImage& popup = Ui::makePanel(top.object(), "Popup", UiPlacement::centered({0, 0}, {100, 100}),
                                   {1, 0, 0, 1});
    UiImage& back = Ui::makePanel(hud.object(), "Back", UiPlacement::fill(), {0, 0, 0, 1});
    UiImage& front = Ui::makePanel(back.object(), "Front", UiPlacement::centered({0, 0}, {50, 50}),
                                   {0, 1, 0, 1});
    UiImage& icon =
        Ui::makeImage(hud.object(), "Icon", UiPlacement::centered({0, 0}, {10, 10}), sprite);
    (void)popup, (void)front, (void)icon;

    auto list = drawList();
    // Back and its child share "no picture": one batch; then the icon; then the popup canvas.
    ASSERT_EQ(list.batches.size(), 3u);
    // Batches merge only with the one drawn just before. The popup has no picture either, but the
    // icon lies between, and joining the popup to the first batch would draw it under the icon.
    EXPECT_EQ(list.batches[0].image, nullptr);
    EXPECT_EQ(list.batches[0].triangles.size(), 12u);
    // Vertices 0 to 5 belong to Back and 6 to 11 to Front: a parent is drawn before its child,
    // even inside one batch.
    EXPECT_EQ(list.batches[0].triangles[0].color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(list.batches[0].triangles[6].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.batches[1].image, sprite);
    EXPECT_EQ(list.batches[2].triangles[0].color, glm::vec4(1, 0, 0, 1));
    for (auto& b : list.batches) EXPECT_FALSE(b.worldSpace);

    // The renderer reaches the same triangles through the overlay sources.
    DrawList2D viaSources;
    OverlaySources::collect(viaSources, 1280, 720);
    EXPECT_EQ(viaSources.batches.size(), list.batches.size());
}

TEST_F(UiTest, HiddenGraphicsAndCanvasGroupsChangeWhatIsDrawn) {
    Canvas& c = canvas();
    UiImage& panel = Ui::makePanel(c.object(), "Panel", UiPlacement::fill(), {1, 1, 1, 0.8f});
    CanvasGroup& group = panel.object().addComponent<CanvasGroup>();
    UiImage& child = Ui::makePanel(panel.object(), "Child", UiPlacement::centered({0, 0}, {20, 20}),
                                   {1, 1, 1, 1});

    group.setAlpha(0.5f);
    auto v = allVertices(drawList());
    ASSERT_EQ(v.size(), 12u);
    // The group's alpha multiplies each graphic's own: 0.8 x 0.5 = 0.4 for the panel and 1 x 0.5 =
    // 0.5 for the child.
    EXPECT_NEAR(v[0].color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(v[6].color.a, 0.5f, 1e-5f);

    child.setEnabled(false);
    EXPECT_EQ(allVertices(drawList()).size(), 6u);
    // A group faded out completely adds no triangles, rather than invisible ones.
    group.setAlpha(0.0f);
    EXPECT_TRUE(drawList().batches.empty());
    // Brings the group back first, so the empty list that follows is due to the inactive object
    // and not to the alpha.
    group.setAlpha(1.0f);
    panel.object().setActive(false);
    EXPECT_TRUE(drawList().batches.empty());
}

TEST_F(UiTest, RectMask2DClipsWhatLiesOutsideIt) {
    Canvas& c = canvas();
    RectTransform& view =
        Ui::makeRect(c.object(), "Viewport", UiPlacement::at({0, 0}, {100, 100}, {200, 100}));
    view.object().addComponent<RectMask2D>();
    // Half of this item hangs out past the top of the viewport.
    Ui::makePanel(view.object(), "Item", UiPlacement::at({0, 1}, {0, 50}, {200, 100}),
                  {1, 1, 1, 1});
    auto v = allVertices(drawList());
    // The viewport spans y from 100 to 200 and the item from 150 to 250. The triangles themselves
    // are cut at 200, leaving 200 x 50 units instead of being passed on whole.
    EXPECT_NEAR(area(v), 200.0f * 50.0f, 0.5f);
    Bounds b = boundsOf(v);
    EXPECT_NEAR(b.hi.y, 200.0f, 1e-3f);
    EXPECT_NEAR(b.lo.y, 150.0f, 1e-3f);
}

TEST_F(UiTest, WorldCanvasDrawsInTheSceneAndFacesItsCamera) {
    SceneObject& dino = world.create("Anky");
    Canvas& bar = Ui::makeWorldCanvas("Healthbar", {100, 10}, 0.02f, &dino);
    bar.object().setLayer(9);
    bar.transform().localPosition = {0, 3, 0};
    UiImage& fill = Ui::makePanel(bar.object(), "Fill", UiPlacement::fill(), {1, 0, 0, 1});
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    fill.setFillAmount(0.5f);

    SceneObject& cam = world.create("Camera");
    cam.transform().setEulerAngles({0, 90, 0});
    auto& face = bar.object().addComponent<FaceCamera>();
    face.target = &cam.transform();
    // The frame lets FaceCamera turn the bar towards its target; the rotation and the draw list
    // are read after it.
    world.step();
    glm::quat a = bar.transform().rotation(), b = cam.transform().rotation();
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared: 1 means both face the same way.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);

    auto list = drawList();
    ASSERT_EQ(list.batches.size(), 1u);
    const DrawBatch2D& batch = list.batches[0];
    EXPECT_TRUE(batch.worldSpace);
    EXPECT_EQ(batch.layer, 9);
    // The batch carries the canvas's matrix and its vertices stay in canvas units, so moving or
    // turning the bar changes the matrix and not the triangles.
    EXPECT_EQ(batch.world, bar.transform().localToWorld());
    Bounds box = boundsOf(batch.triangles);  // canvas units around the canvas's centre
    // The 100-wide bar runs from -50 to 50 around its centre; filled to one half from the left it
    // stops at 0, at its full height of 10.
    EXPECT_NEAR(box.lo.x, -50, 1e-3f);
    EXPECT_NEAR(box.hi.x, 0, 1e-3f);
    EXPECT_NEAR(box.hi.y - box.lo.y, 10, 1e-3f);
    // World canvases take no touches.
    EXPECT_TRUE(GraphicRaycaster::raycastAll({640, 360}).empty());
}

/*
 * Renders small scenes through the engine and checks the result by reading single pixels, frame
 * counters or a saved file. A typical test adds cameras, boxes or overlay quads to the fixture's
 * world, calls frame() and compares a few pixels with a colour worked out by hand. Rows in these
 * pixel checks count from the bottom, while image data is stored with the top row first.
 * RenderSettings and QualitySettings are set through static members, so they belong to no single
 * camera or scene. QuadSource feeds 2D quads into the frame for as long as it lives.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/render/DepthOfFieldEffect.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/RenderSettings.h"

namespace render_test {
namespace {

using engine::Camera;
using engine::RenderSettings;

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

TEST_F(RenderFrameTest, SkyTintShowsAtTheTopOfTheFrame) {
    Camera& cam = addCamera();
    cam.clearFlags = Camera::ClearFlags::Skybox;
    // One colour for the whole gradient, so only the tint decides the pixel.
    RenderSettings::setSkyColors({0.8f, 0.8f, 0.8f, 1.0f}, {0.8f, 0.8f, 0.8f, 1.0f});
    // The tint multiplies the sky colour channel by channel: 0.8 times (1, 0.5, 0.25) gives the
    // expected (0.8, 0.4, 0.2).
    RenderSettings::setSkyTint({1.0f, 0.5f, 0.25f, 1.0f});
    engine::Image img = frame();
    EXPECT_TRUE(near(at(img, kWidth / 2, kHeight - 1), {0.8f, 0.4f, 0.2f, 1.0f}));

    // Setting _Tint directly on the skybox material has to replace what setSkyTint set, so a white
    // tint brings the plain 0.8 grey back.
    RenderSettings::skybox->setColor("_Tint", {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(near(at(frame(), kWidth / 2, kHeight - 1), {0.8f, 0.8f, 0.8f, 1.0f}));
}

TEST_F(RenderFrameTest, SkyGradientRunsFromHorizonToTop) {
    Camera& cam = addCamera();
    cam.clearFlags = Camera::ClearFlags::Skybox;
    cam.object().transform().setLocalEulerAngles({60.0f, 0.0f, 0.0f});  // look up
    // The first colour belongs to the top of the sky, the second to the horizon. Blue is 1 in
    // both, so only red and green fall with height; that is why red is compared and blue must stay
    // at 1.
    RenderSettings::setSkyColors({0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::Image img = frame();
    glm::vec4 top = at(img, kWidth / 2, kHeight - 1), bottom = at(img, kWidth / 2, 0);
    EXPECT_LT(top.r, bottom.r - 0.1f) << "higher in the sky is bluer";
    EXPECT_NEAR(top.b, 1.0f, 0.02f);
}

// One fog mode with its settings. The list below gives Linear a start and an end and the two
// exponential modes a density, and leaves the other values at 0.
struct FogCase {
    const char* name;
    RenderSettings::FogMode mode;
    float start, end, density;
};

class FogTest : public RenderFrameTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogTest, FarObjectsTakeMoreOfTheFogColourThanNearOnes) {
    const FogCase& fc = GetParam();
    RenderSettings::fog = true;
    RenderSettings::fogMode = fc.mode;
    RenderSettings::fogStartDistance = fc.start;
    RenderSettings::fogEndDistance = fc.end;
    RenderSettings::fogDensity = fc.density;
    RenderSettings::fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    Camera& cam = addCamera();
    // The far wall stands 80 m away, so the clip plane must lie well beyond it.
    cam.farClip = 500.0f;
    auto white = unlit({1.0f, 1.0f, 1.0f, 1.0f});
    // Walls facing the camera: the left half near, the right half far.
    addBox("Near", {-3.0f, 0.0f, -8.0f}, white, {6.0f, 20.0f, 0.01f});
    addBox("Far", {60.0f, 0.0f, -80.0f}, white, {120.0f, 200.0f, 0.01f});
    engine::Image img = frame();

    // Works out the colour a white wall should have at a pixel. The ray through the pixel's centre
    // is followed to the wall's plane, and the length travelled, not the depth along Z, goes into
    // fogFactor. White keeps the share f and blue fog fills the rest, so f = 0.25 gives (0.25,
    // 0.25, 1).
    auto expected = [&](int x, int y, float wallZ) {
        engine::Ray ray = cam.screenPointToRay({x + 0.5f, y + 0.5f});
        float t = (wallZ - ray.origin.z) / ray.direction.z;
        float f = RenderSettings::fogFactor(glm::length(ray.getPoint(t) - ray.origin));
        return glm::vec4(f, f, 1.0f, 1.0f);
    };
    const int y = kHeight / 2;
    glm::vec4 nearPx = at(img, kWidth / 4, y), farPx = at(img, 3 * kWidth / 4, y);
    // The walls are 0.01 thick and centred on -8 and -80, so the faces towards the camera lie at
    // -7.995 and -79.995.
    EXPECT_TRUE(near(nearPx, expected(kWidth / 4, y, -7.995f), 4.0f / 255.0f));
    EXPECT_TRUE(near(farPx, expected(3 * kWidth / 4, y, -79.995f), 4.0f / 255.0f));
    // The expected colours come from the engine's own fogFactor, so a constant factor would pass
    // the two checks above. This one requires the fog to really thicken with distance.
    EXPECT_LT(farPx.r, nearPx.r - 0.2f);
}

// The last argument names each test after its mode. GoogleTest requires such names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, FogTest,
    ::testing::Values(FogCase{"Linear", RenderSettings::FogMode::Linear, 0.0f, 120.0f, 0.0f},
                      FogCase{"Exponential", RenderSettings::FogMode::Exponential, 0, 0, 0.015f},
                      FogCase{"ExponentialSquared", RenderSettings::FogMode::ExponentialSquared, 0,
                              0, 0.015f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFrameTest, ObjectsShowOnlyWhenCameraLayerObjectAndRendererAllow) {
    Camera& cam = addCamera();
    auto& box = addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    box.object().setLayer(8);
    EXPECT_TRUE(near(centre(frame()), kRed));

    // Bit n of the culling mask stands for layer n. This mask clears bit 8 alone, the next one
    // sets nothing but bit 8.
    cam.cullingMask = ~(1u << 8);
    EXPECT_TRUE(near(centre(frame()), kBlack)) << "layer 8 is culled";
    cam.cullingMask = 1u << 8;
    EXPECT_TRUE(near(centre(frame()), kRed));

    box.setEnabled(false);
    EXPECT_TRUE(near(centre(frame()), kBlack)) << "renderer disabled";
    box.setEnabled(true);
    box.object().setActive(false);
    EXPECT_TRUE(near(centre(frame()), kBlack)) << "object inactive";
    box.object().setActive(true);
    cam.setEnabled(false);
    // Disabling the camera does not touch the counts of the frame already drawn, so lastFrame()
    // still reports one camera until the next frame() call.
    EXPECT_EQ(world.engine().system<engine::RenderSystem>().lastFrame().cameras, 1);
    frame();
    EXPECT_EQ(world.engine().system<engine::RenderSystem>().lastFrame().cameras, 0);
}

TEST_F(RenderFrameTest, SharedMaterialChangeShowsOnEveryUserButInstancesStayApart) {
    addCamera();
    auto shared = unlit(kRed);
    auto& left = addBox("Left", {-1.5f, 0.0f, -5.0f}, shared);
    auto& right = addBox("Right", {1.5f, 0.0f, -5.0f}, shared);
    // Both probes sit at middle height, 18 columns to either side of the centre, where the two
    // boxes appear.
    auto leftPx = [](const engine::Image& i) { return at(i, kWidth / 2 - 18, kHeight / 2); };
    auto rightPx = [](const engine::Image& i) { return at(i, kWidth / 2 + 18, kHeight / 2); };
    engine::Image img = frame();
    ASSERT_TRUE(near(leftPx(img), kRed));
    ASSERT_TRUE(near(rightPx(img), kRed));

    shared->setColor(kGreen);
    img = frame();
    EXPECT_TRUE(near(leftPx(img), kGreen));
    EXPECT_TRUE(near(rightPx(img), kGreen));

    // material() gives the left box a copy of its own, so the blue stays on that box. The right
    // one must still hold the very same shared material, not just one of equal colour.
    left.material()->setColor({0.0f, 0.0f, 1.0f, 1.0f});
    img = frame();
    EXPECT_TRUE(near(leftPx(img), {0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(near(rightPx(img), kGreen));
    EXPECT_EQ(right.sharedMaterial(), shared);
}

TEST_F(RenderFrameTest, ColorAdjustEffectRecoloursItsCamerasView) {
    Camera& cam = addCamera();
    addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    auto& fx = cam.object().addComponent<engine::ColorAdjustEffect>();
    fx.saturation = 0.0f;
    glm::vec4 px = centre(frame());
    // Grey is the weighted brightness of the pixel, and pure red counts for 0.299 of it in all
    // three channels.
    EXPECT_TRUE(near(px, {0.299f, 0.299f, 0.299f, 1.0f})) << "saturation 0 gives grey";

    fx.saturation = 1.0f;
    // With saturation back at 1 the colours pass unchanged and only the tint acts: red 1 times 0.5
    // gives 0.5, while green and blue stay 0.
    fx.tint = {0.5f, 1.0f, 1.0f, 1.0f};
    EXPECT_TRUE(near(centre(frame()), {0.5f, 0.0f, 0.0f, 1.0f}));

    fx.setEnabled(false);
    EXPECT_TRUE(near(centre(frame()), kRed));
}

TEST_F(RenderFrameTest, ColorAdjustOnAnOverlayCameraAlsoRecoloursTheCamerasBelow) {
    addCamera();
    addBox("World", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    auto& weapon = addCamera();
    weapon.object().tag = "Untagged";
    weapon.depth = 1.0f;
    // Clearing only depth keeps the colours the first camera drew. They are the only thing this
    // camera's effect has to work on, since its mask matches no object here.
    weapon.clearFlags = Camera::ClearFlags::DepthOnly;
    weapon.cullingMask = 1u << 9;  // sees nothing here
    weapon.object().addComponent<engine::ColorAdjustEffect>().saturation = 0.0f;
    EXPECT_TRUE(near(centre(frame()), {0.299f, 0.299f, 0.299f, 1.0f}));
}

TEST_F(RenderFrameTest, DepthOfFieldBlursWhatLiesOutsideTheFocusAndKeepsTheFocusSharp) {
    // A red and a blue wall meet at the centre column 40 m away; a green box floats at 4 m.
    Camera& cam = addCamera();
    cam.farClip = 100.0f;
    const glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
    addBox("Left", {-10.0f, 0.0f, -40.0f}, unlit(kRed), {20.0f, 60.0f, 1.0f});
    addBox("Right", {10.0f, 0.0f, -40.0f}, unlit(blue), {20.0f, 60.0f, 1.0f});
    // The box sits above the middle, so it covers the pixel at (48, 48) but leaves the wall
    // visible at (45, 20).
    auto& near4 = addBox("Near", {0.0f, 1.2f, -4.0f}, unlit(kGreen), glm::vec3(0.8f));
    auto& dof = cam.object().addComponent<engine::DepthOfFieldEffect>();
    dof.focalSize = 1.0f;
    dof.aperture = 1.0f;
    dof.maxBlur = 60.0f;  // about 5 pixels on this 64-pixel-high frame

    struct Case {
        const char* what;
        bool enabled;
        bool focusNear;
        bool wallBlurred;
    } cases[] = {
        {"focus on the near box", true, true, true},
        {"focus on the wall", true, false, false},
        {"effect off", false, true, false},
    };
    for (const Case& c : cases) {
        dof.setEnabled(c.enabled);
        // A focal transform takes precedence over focalDistance. The distance is 40 in every case,
        // yet with the near box as target the wall must blur; only a null transform puts the focus
        // on the wall.
        dof.focalTransform = c.focusNear ? &near4.transform() : nullptr;
        dof.focalDistance = 40.0f;
        engine::Image img = frame();
        glm::vec4 beside = at(img, 45, 20);  // 3 pixels left of the seam, below the box
        // The probe lies on the red wall, so any blue there has bled across the seam. A blur of
        // about 5 pixels reaches over the 3 that separate them, and a sharp picture leaves blue
        // near 0.
        EXPECT_EQ(beside.b > 0.1f, c.wallBlurred) << c.what << ": blue " << beside.b;
        EXPECT_GT(beside.r, 0.4f) << c.what;
        if (c.focusNear) {
            EXPECT_TRUE(near(at(img, 48, 48), kGreen, 0.05f)) << c.what;
        }
    }
}

TEST_F(RenderFrameTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera& main = addCamera();
    // The main camera sees layer 0 only, so the gun on layer 9 can reach the picture through the
    // weapon camera alone.
    main.cullingMask = 1u << 0;
    addBox("World", {0.0f, 0.0f, -5.0f}, unlit(kRed), glm::vec3(20.0f, 20.0f, 1.0f));
    // A weapon camera over the view, seeing only the gun layer.
    Camera& weapon = addCamera();
    weapon.object().tag = "Untagged";
    weapon.depth = 2.0f;
    weapon.clearFlags = Camera::ClearFlags::DepthOnly;
    weapon.cullingMask = 1u << 9;
    addBox("Gun", {0.0f, 0.0f, -2.0f}, unlit(kGreen), glm::vec3(0.2f)).object().setLayer(9);
    // A map camera into the top-right corner; created last but drawn between the two.
    Camera& map = addCamera();
    map.object().tag = "Untagged";
    map.depth = 1.0f;
    // The rectangle is in fractions of the screen, counted from the bottom left. A start of 0.75
    // on 64 rows is row 48, so the probe at kHeight - 3 = 61 is inside the map and the one at
    // kHeight - 20 = 44 just below it.
    map.rect = {0.75f, 0.75f, 0.25f, 0.25f};
    map.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // With an empty mask the map camera draws no objects, so its corner shows the plain blue
    // background.
    map.cullingMask = 0;

    engine::Image img = frame();
    EXPECT_TRUE(near(centre(img), kGreen)) << "weapon drawn over the world";
    EXPECT_TRUE(near(at(img, 10, 10), kRed));
    EXPECT_TRUE(near(at(img, kWidth - 3, kHeight - 3), {0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(near(at(img, kWidth - 3, kHeight - 20), kRed)) << "below the map's corner";
    // Three cameras exist by now; the two later ones had their tag changed so that the first
    // remains the main one.
    EXPECT_EQ(Camera::main(), &main);
}

TEST_F(RenderFrameTest, SunLightsFacesByTheirAngle) {
    addCamera();
    auto lit = engine::Material::make("Lit");
    lit->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    addBox("Box", {0.0f, 0.0f, -5.0f}, lit);
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    auto& sun = world.create("Sun").addComponent<engine::Light>();
    sun.color = {1.0f, 1.0f, 1.0f, 1.0f};
    sun.intensity = 0.5f;
    // Shining straight along -Z: the face towards the camera gets all of it.
    EXPECT_TRUE(near(centre(frame()), {0.7f, 0.7f, 0.7f, 1.0f}));
    sun.object().transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});  // now along -X
    // The light now runs parallel to the face, adds nothing to it and leaves the ambient 0.2.
    EXPECT_TRUE(near(centre(frame()), {0.2f, 0.2f, 0.2f, 1.0f}));
}

// A test overlay: screen-space quads in pixels, or a world-space quad.
struct QuadSource {
    // The callback keeps a pointer to this object, so a QuadSource has to stay where it was built
    // and must not be copied or moved. It reads batches anew on each call, which lets a test
    // change the quads between two frames.
    explicit QuadSource(std::vector<engine::DrawBatch2D> b) : batches(std::move(b)) {
        id = engine::OverlaySources::add([this](engine::DrawList2D& out, int, int) {
            for (const auto& b : batches) out.batches.push_back(b);
        });
    }
    // Without the removal the next frame would call into a destroyed object.
    ~QuadSource() { engine::OverlaySources::remove(id); }
    static engine::DrawBatch2D quad(glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
        engine::DrawBatch2D b;
        // Corners run from the lower left round to the upper left. Texture v is 1 at the bottom
        // and 0 at the top, so the first row of an image lands at the quad's upper edge.
        engine::Vertex2D v[4] = {{{lo.x, lo.y}, {0, 1}, color},
                                 {{hi.x, lo.y}, {1, 1}, color},
                                 {{hi.x, hi.y}, {1, 0}, color},
                                 {{lo.x, hi.y}, {0, 0}, color}};
        // Two triangles share the diagonal from lo to hi: the first three vertices fill the lower
        // right half, the last three the upper left.
        b.triangles = {v[0], v[1], v[2], v[0], v[2], v[3]};
        return b;
    }
    std::vector<engine::DrawBatch2D> batches;
    // The handle from OverlaySources::add, kept so the destructor can take out exactly this
    // source.
    int id;
};

TEST_F(RenderFrameTest, ScreenOverlayQuadsLandInPixelsFromTheBottomLeft) {
    addCamera();
    // Quality 2 renders the 3D pass at reduced size; overlays stay at full resolution.
    engine::QualitySettings::setQualityLevel(2);
    auto translucent = QuadSource::quad({40, 30}, {60, 40}, {0.0f, 0.0f, 1.0f, 0.5f});
    QuadSource src({QuadSource::quad({10, 5}, {30, 15}, kGreen), translucent});
    engine::Image img = frame();
    EXPECT_TRUE(near(at(img, 10, 5), kGreen));
    EXPECT_TRUE(near(at(img, 29, 14), kGreen));
    // The upper bounds are exclusive: a quad from (10, 5) to (30, 15) fills columns 10 to 29 and
    // rows 5 to 14, so (30, 15) stays black. An overlay drawn at reduced size would miss these
    // exact edges.
    EXPECT_TRUE(near(at(img, 30, 15), kBlack));
    EXPECT_TRUE(near(at(img, 9, 5), kBlack));
    EXPECT_TRUE(near(at(img, 50, 35), {0.0f, 0.0f, 0.5f, 1.0f})) << "alpha blended";
}

TEST_F(RenderFrameTest, OverlayTexturesUseTheTopRowAtVZero) {
    addCamera();
    auto img = engine::Image::make(2, 2);
    // Top row red, bottom row green.
    for (int i = 0; i < 2; ++i) {
        std::uint8_t* top = &img->pixels[static_cast<std::size_t>(i) * 4];
        // Pixels 2 and 3 form the second row of the 2 x 2 image, which is its bottom row because
        // the top row is stored first.
        std::uint8_t* bottom = &img->pixels[static_cast<std::size_t>(2 + i) * 4];
        top[0] = 255, top[1] = 0, top[2] = 0;
        bottom[0] = 0, bottom[1] = 255, bottom[2] = 0;
    }
    auto b = QuadSource::quad({0, 0}, {kWidth, kHeight}, glm::vec4(1.0f));
    b.image = img;
    QuadSource src({b});
    engine::Image frameImg = frame();
    // Both probes lie close to an edge of the screen, far from the middle where the two stretched
    // rows meet and could mix.
    EXPECT_TRUE(near(at(frameImg, kWidth / 2, kHeight - 2), kRed, 0.05f));
    EXPECT_TRUE(near(at(frameImg, kWidth / 2, 1), kGreen, 0.05f));
}

TEST_F(RenderFrameTest, WorldSpaceOverlaysShowThroughCamerasThatSeeTheirLayer) {
    Camera& cam = addCamera();
    auto b = QuadSource::quad({-1, -1}, {1, 1}, kGreen);
    b.worldSpace = true;
    b.layer = 5;
    b.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -5.0f));
    QuadSource src({b});
    EXPECT_TRUE(near(centre(frame()), kGreen));

    addBox("Wall", {0.0f, 0.0f, -3.0f}, unlit(kRed));
    EXPECT_TRUE(near(centre(frame()), kRed)) << "depth tested against the scene";

    // Bit 5 hides the quad and bit 0 the wall, so nothing but the background is left.
    cam.cullingMask = ~(1u << 5) & ~1u;
    EXPECT_TRUE(near(centre(frame()), kBlack));
}

TEST_F(RenderFrameTest, EveryQualityLevelDrawsTheSceneAndCapsTheDrawDistance) {
    Camera& cam = addCamera();
    // The camera itself would see to 5000 m, so whether the wall at 800 m appears depends only on
    // the quality level's own limit.
    cam.farClip = 5000.0f;
    addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    addBox("Far", {0.0f, 0.0f, -800.0f}, unlit(kGreen), glm::vec3(1000.0f, 1000.0f, 1.0f));
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(engine::QualitySettings::names()[static_cast<std::size_t>(level)]);
        engine::QualitySettings::setQualityLevel(level);
        engine::Image img = frame();
        EXPECT_TRUE(near(centre(img), kRed, 0.02f));
        // Twenty columns right of the centre the view passes the near box and reaches the far
        // wall, if that is drawn at all.
        bool farShown = near(at(img, kWidth / 2 + 20, kHeight / 2), kGreen, 0.02f);
        EXPECT_EQ(farShown, engine::QualitySettings::current().maxDrawDistance > 800.0f);
    }
}

TEST_F(RenderFrameTest, SmallObjectsBeyondTheDetailDistanceAreSkipped) {
    engine::QualitySettings::setQualityLevel(0);  // detail distance 40 m
    Camera& cam = addCamera();
    cam.farClip = 140.0f;
    cam.fieldOfView = 10.0f;  // the pebble fills the centre pixels
    // At 45 m the small pebble lies past the 40 m detail distance, so level 0 leaves it out and
    // the hill behind shows. The hill is farther away still but large, so it must be drawn at both
    // levels.
    addBox("Pebble", {0.0f, 0.0f, -45.0f}, unlit(kRed), glm::vec3(1.5f));
    addBox("Hill", {0.0f, 0.0f, -100.0f}, unlit(kGreen), glm::vec3(60.0f, 60.0f, 1.0f));
    EXPECT_TRUE(near(centre(frame()), kGreen, 0.02f));
    engine::QualitySettings::setQualityLevel(5);
    EXPECT_TRUE(near(centre(frame()), kRed, 0.02f));
}

TEST_F(RenderFrameTest, TransparentObjectsBlendOverOpaqueOnes) {
    addCamera();
    addBox("Back", {0.0f, 0.0f, -8.0f}, unlit(kRed), glm::vec3(4.0f));
    auto glass = unlit({0.0f, 0.0f, 1.0f, 0.5f});
    glass->setTransparent(true);
    addBox("Glass", {0.0f, 0.0f, -4.0f}, glass);
    // Half of the blue glass over the red box gives 0.5 of each. The box behind has to be in the
    // picture before the glass is blended over it.
    EXPECT_TRUE(near(centre(frame()), {0.5f, 0.0f, 0.5f, 1.0f}));
}

// Bytes that differ between two frames of one size.
std::size_t differing(const engine::Image& a, const engine::Image& b) {
    std::size_t n = 0;
    // Stops at the shorter image; the surplus bytes of the longer one are added below, so images
    // of unequal size never count as equal.
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    // The sizes are unsigned, so the smaller is always taken from the larger. Sizes 12 and 16 with
    // equal leading bytes give 4.
    return n + (a.pixels.size() > b.pixels.size() ? a.pixels.size() - b.pixels.size()
                                                  : b.pixels.size() - a.pixels.size());
}

TEST_F(RenderFrameTest, TheRasteriserWarmUpLeavesEveryPictureAsItWouldBe) {
    // From its second frame on the renderer draws each pipeline state once, on still screens
    // while it draws nothing and before a frame's own work. None of it may show, nor upset
    // the state a frame draws with, whatever the target: the display's framebuffer itself
    // (quality 3, where a still screen is what the player sees), a pass target of ours
    // (quality 2) or a multisampled one (4).
    QuadSource src({QuadSource::quad({4, 4}, {20, 12}, kRed),
                    QuadSource::quad({70, 4}, {90, 12}, {0.0f, 1.0f, 0.0f, 0.5f})});
    auto& rs = world.engine().system<engine::RenderSystem>();
    rs.skipUnchangedFrames = true;
    // The warm-up makes still frames slow on a loaded machine: no redraw on the clock here.
    rs.stillRedrawSeconds = 1e9;
    const engine::Image still = frame();
    EXPECT_TRUE(near(at(still, 10, 8), kRed));
    EXPECT_TRUE(near(at(still, 80, 8), {0.0f, 0.5f, 0.0f, 1.0f}));
    // No camera exists yet, so this is a still 2D screen: all 40 steps must be skipped and the
    // display must keep the very bytes of the first frame.
    world.step(40);
    EXPECT_EQ(rs.framesSkipped(), 40);
    EXPECT_EQ(differing(display->readPixels(), still), 0u);
    rs.requestFrame();
    EXPECT_EQ(differing(frame(), still), 0u);

    addCamera();
    auto checker = engine::Image::make(4, 4);
    // Only green is changed, on every second pixel. The other channels keep the white of a new
    // image, so the texture alternates between white and magenta, and a wrongly bound texture
    // would be noticeable.
    for (std::size_t i = 0; i < 16; ++i) checker->pixels[i * 4 + 1] = i % 2 ? 255 : 0;
    auto textured = unlit(glm::vec4(1.0f));
    textured->mainTexture = checker;
    addBox("Box", {0.0f, 0.0f, -5.0f}, textured, glm::vec3(2.0f));
    auto glass = unlit({0.0f, 0.0f, 1.0f, 0.5f});
    glass->setTransparent(true);
    addBox("Glass", {1.0f, 0.0f, -3.0f}, glass);
    for (int level : {2, 4}) {
        SCOPED_TRACE(level);
        engine::QualitySettings::setQualityLevel(level);
        const engine::Image first = frame();
        EXPECT_TRUE(near(at(first, 10, 8), kRed));
        EXPECT_FALSE(near(centre(first), kBlack));
        // With a camera in the scene these frames are really drawn, and each must match the first
        // byte for byte.
        for (int i = 0; i < 40; ++i) ASSERT_EQ(differing(frame(), first), 0u) << "frame " << i;
    }
}

TEST_F(RenderFrameTest, AnOpaquePictureOverTheWholeScreenIsAllAFrameDraws) {
    // Menus, loading screens and the splash lay one opaque picture over everything: what lies
    // under it cannot show, so the cameras are not drawn. Anything that lets them show through
    // or leaves a gap draws them as before.
    addCamera();
    addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed), glm::vec3(3.0f));
    auto solid = engine::Image::make(2, 2);  // opaque white
    auto holed = engine::Image::make(2, 2);
    // Byte 3 is the alpha of the first pixel, so one clear pixel is enough to make the picture
    // unfit as a cover.
    holed->pixels[3] = 0;
    auto& rs = world.engine().system<engine::RenderSystem>();
    const auto full = [](glm::vec4 c) { return QuadSource::quad({0, 0}, {kWidth, kHeight}, c); };
    struct Case {
        const char* what;
        engine::DrawBatch2D batch;
        bool covers;
    };
    auto pictured = [&](std::shared_ptr<engine::Image> image) {
        auto b = full(kGreen);
        b.image = std::move(image);
        return b;
    };
    auto twiceTheSameHalf = full(kGreen);
    // Overwrites the second triangle with the first. There are still six vertices whose bounds
    // span the whole screen, but the upper left half is bare, so neither the count nor the bounds
    // may pass for full cover.
    for (int k = 0; k < 3; ++k) twiceTheSameHalf.triangles[3 + k] = twiceTheSameHalf.triangles[k];
    auto wider = QuadSource::quad({-10, -10}, {kWidth + 10, kHeight + 10}, kGreen);
    const Case cases[] = {
        {"a plain opaque colour", full(kGreen), true},
        {"an opaque picture", pictured(solid), true},
        {"beyond the screen's edges", wider, true},
        {"a picture with a clear pixel", pictured(holed), false},
        {"a see-through colour", full({0.0f, 1.0f, 0.0f, 0.5f}), false},
        {"one pixel short", QuadSource::quad({0, 0}, {kWidth - 1, kHeight}, kGreen), false},
        {"one half of the screen twice", twiceTheSameHalf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one turn of the loop, so the quad of one case is gone before the next is
        // drawn.
        QuadSource src({c.batch});
        const engine::Image img = frame();
        // The camera count shows whether the 3D scene was left out; the pixels alone could not, as
        // a cover hides the scene either way.
        EXPECT_EQ(rs.lastFrame().cameras, c.covers ? 0 : 1);
        if (c.covers) {
            EXPECT_TRUE(near(centre(img), kGreen));
        }
    }
    // Only what comes after the cover is drawn over it.
    QuadSource src({QuadSource::quad({0, 0}, {10, 10}, kRed), full(kGreen),
                    QuadSource::quad({20, 20}, {30, 30}, kRed)});
    // The cover is the second of three batches: the red quad listed before it disappears under
    // green, the one after it stays visible.
    const engine::Image img = frame();
    EXPECT_TRUE(near(at(img, 5, 5), kGreen));
    EXPECT_TRUE(near(at(img, 25, 25), kRed));
}

TEST_F(RenderFrameTest, SavePngWritesTheFrameAtDisplaySize) {
    addCamera();
    addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    frame();
    const std::string path =
        (std::filesystem::temp_directory_path() / "render_test_frame.png").string();
    ASSERT_TRUE(display->savePng(path));
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), {});
    std::filesystem::remove(path);
    // The signature takes 8 bytes and the whole IHDR chunk 25, which makes 33. A longer file also
    // keeps every index used below in range.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 0, 64 read as 64.
    auto be32 = [&](std::size_t o) {
        return (bytes[o] << 24) | (bytes[o + 1] << 16) | (bytes[o + 2] << 8) | bytes[o + 3];
    };
    // Bytes 8 to 11 hold the chunk's length, 12 to 15 its type, and width and height follow at 16
    // and 20.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(be32(16), kWidth);
    EXPECT_EQ(be32(20), kHeight);

    // A folder that does not exist has to be reported through the return value.
    EXPECT_FALSE(display->savePng("/nonexistent-dir/frame.png"));
}

TEST_F(RenderFrameTest, FramesAreDrawnOnlyOnRequestWhenRenderingOnDemand) {
    addCamera();
    auto& rs = world.engine().system<engine::RenderSystem>();
    rs.renderOnDemand = true;
    world.step(3);
    EXPECT_EQ(rs.framesRendered(), 0);
    rs.requestFrame();
    world.step(3);
    // One request pays for one frame: of the three steps after it, only one draws.
    EXPECT_EQ(rs.framesRendered(), 1);
}

TEST_F(RenderFrameTest, AStillScreenOfOverlaysIsDrawnOnlyWhenItChanges) {
    auto& rs = world.engine().system<engine::RenderSystem>();
    rs.skipUnchangedFrames = true;
    rs.stillRedrawSeconds = 1e9;  // counts must not depend on how fast the machine draws
    QuadSource src({QuadSource::quad({10, 5}, {30, 15}, kGreen)});
    world.step(4);
    // The first of the four steps has nothing to compare with and draws; the other three find the
    // same quads and skip.
    EXPECT_EQ(rs.framesRendered(), 1);
    EXPECT_EQ(rs.framesSkipped(), 3);
    EXPECT_TRUE(near(at(display->readPixels(), 12, 6), kGreen)) << "the frame drawn stays";

    // Replaces the quad inside the registered source. Of the two steps that follow, the first sees
    // the change and draws, the second skips, so the total goes from 1 to 2.
    src.batches[0] = QuadSource::quad({40, 5}, {60, 15}, kRed);
    world.step(2);
    EXPECT_EQ(rs.framesRendered(), 2);
    EXPECT_TRUE(near(at(display->readPixels(), 42, 6), kRed));

    rs.requestFrame();  // a screenshot is always drawn
    world.step();
    EXPECT_EQ(rs.framesRendered(), 3);

    addCamera();  // a 3D view is drawn every frame
    world.step(3);
    // Three steps with a camera add three frames to the three drawn before, though nothing in the
    // scene moves.
    EXPECT_EQ(rs.framesRendered(), 6);
}

TEST_F(RenderFrameTest, ResizingTheOffscreenTargetKeepsScreenInStep) {
    addCamera();
    addBox("Box", {0.0f, 0.0f, -5.0f}, unlit(kRed));
    display->resized(40, 30);
    // Screen must report the new width right after resized(), before another frame is drawn.
    EXPECT_EQ(engine::Screen::width(), 40);
    engine::Image img = frame();
    EXPECT_EQ(img.width, 40);
    EXPECT_EQ(img.height, 30);
    EXPECT_TRUE(near(centre(img), kRed));
}

}  // namespace
}  // namespace render_test

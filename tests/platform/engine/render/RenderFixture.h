/*
 * Shared base for tests that draw real frames and check pixels. The fixture opens a small
 * offscreen display and attaches it to the world's render system; helpers then fill the scene,
 * frame() steps the world and reads the picture back, and at(), centre() and near() compare single
 * pixels with expected colours.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "platform/engine/core/Image.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshBuilder.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/render/RenderSystem.h"
#include "support/EngineWorld.h"

namespace render_test {

/// A live world with an offscreen display attached; skips the test when EGL cannot start.
class RenderFrameTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 64;

    // GTEST_SKIP returns from this function at once, so without a display nothing is attached. A
    // derived SetUp still continues after calling this one and has to test IsSkipped() before it
    // uses the display.
    void SetUp() override {
        display = engine::Display::openOffscreen(kWidth, kHeight);
        if (!display) GTEST_SKIP() << "EGL offscreen rendering is not available here";
        // Full resolution and no multisampling, so pixels can be checked exactly.
        engine::QualitySettings::setQualityLevel(3);
        // The render system gets a plain pointer; the fixture keeps ownership.
        world.engine().system<engine::RenderSystem>().attach(display.get());
    }
    void TearDown() override { display.reset(); }

    engine::Camera& addCamera(const glm::vec3& position = glm::vec3(0.0f)) {
        auto& o = world.create("Camera");
        o.tag = "MainCamera";
        o.transform().localPosition = position;
        auto& cam = o.addComponent<engine::Camera>();
        // Clearing to solid black gives pixels that no object covers a known value.
        cam.clearFlags = engine::Camera::ClearFlags::SolidColor;
        cam.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        return cam;
    }

    static std::shared_ptr<engine::Material> unlit(const glm::vec4& color) {
        auto m = engine::Material::make("Unlit");
        // Without lighting, a test can expect the colour it passed in.
        m->unlit = true;
        m->setColor(color);
        return m;
    }

    engine::MeshRenderer& addBox(const std::string& name, const glm::vec3& position,
                                 std::shared_ptr<engine::Material> material,
                                 const glm::vec3& size = glm::vec3(1.0f)) {
        auto& o = world.create(name);
        // The box mesh is centred on its origin, so `position` is the middle of the box.
        o.transform().localPosition = position;
        return o.addComponent<engine::MeshRenderer>(engine::MeshBuilder::box(size),
                                                    std::move(material));
    }

    /// Draws one frame (through the engine's frame) and reads it back.
    engine::Image frame() {
        world.step();
        return display->readPixels();
    }

    /// Pixel at screen coordinates (bottom-left origin), 0..1 per channel.
    static glm::vec4 at(const engine::Image& img, int x, int y) {
        // Image rows run from the top while y counts from the bottom, so the row is flipped. In a
        // 96 x 64 image, pixel (0, 0) is in row 63 and starts at byte 63 * 96 * 4 = 24192.
        // Coordinates are not checked and must lie inside the image.
        const std::size_t row = static_cast<std::size_t>(img.height - 1 - y);
        const std::size_t i =
            (row * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
        return {img.pixels[i] / 255.0f, img.pixels[i + 1] / 255.0f, img.pixels[i + 2] / 255.0f,
                img.pixels[i + 3] / 255.0f};
    }
    static glm::vec4 centre(const engine::Image& img) {
        return at(img, img.width / 2, img.height / 2);
    }

    testing_support::EngineWorld world;
    std::unique_ptr<engine::Display> display;
};

/// Colours equal within `tolerance` per channel (rgb only).
inline ::testing::AssertionResult near(const glm::vec4& a, const glm::vec4& b,
                                       float tolerance = 3.0f / 255.0f) {
    // The default tolerance allows three steps of an 8-bit channel. The first channel beyond it
    // ends the loop, and the message prints both colours in full.
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "(" << a.r << ", " << a.g << ", " << a.b << ") is not (" << b.r << ", " << b.g
                   << ", " << b.b << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace render_test

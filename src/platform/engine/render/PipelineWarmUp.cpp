#include "platform/engine/render/PipelineWarmUp.h"

#include <string>

namespace engine {

namespace {

// Opaque: a screen overlay is drawn unblended only when its picture is; the blended steps
// make their vertices see-through instead.
std::shared_ptr<Image> pictureOf(int shape, const char* use) {
    // 2 is a power of two, 3 is not.
    return Image::make(shape & 1 ? 3 : 2, shape & 2 ? 3 : 2,
                       std::string("warm-up ") + use + " " + std::to_string(shape));
}

}  // namespace

PipelineWarmUp::PipelineWarmUp() : point_(Mesh::make("warm-up point")) {
    point_->positions.assign(3, glm::vec3(0.0f));
    point_->normals.assign(3, glm::vec3(0.0f, 1.0f, 0.0f));
    point_->uvs.assign(3, glm::vec2(0.0f));
    point_->indices = {0, 1, 2};
    point_->markChanged();
    for (int shape = 0; shape <= kWhite; ++shape) {
        if (shape < kShapes) overlayPictures_.push_back(pictureOf(shape, "overlay"));
        for (bool see : {false, true}) {
            auto m = Material::make("warm-up");
            if (shape < kShapes) m->mainTexture = pictureOf(shape, "material");
            m->setTransparent(see);
            (see ? transparent_ : opaque_).push_back(std::move(m));
        }
    }
    // The menu's overlays first (it opens when the start-up card ends), then the 3D passes
    // a mission needs.
    for (Pass p : {Pass::ScreenOverlay, Pass::ScreenOverlayBlended})
        for (int shape = 0; shape <= kWhite; ++shape) steps_.push_back({p, shape});
    steps_.push_back({Pass::Sky, kWhite});
    for (Pass p : {Pass::OpaqueMesh, Pass::TransparentMesh})
        for (int shape = 0; shape <= kWhite; ++shape) steps_.push_back({p, shape});
    for (int shape = 0; shape <= kWhite; ++shape) steps_.push_back({Pass::WorldOverlay, shape});
    steps_.push_back({Pass::ColorAdjust, kWhite});
    steps_.push_back({Pass::DepthOfField, kWhite});
}

std::shared_ptr<const Image> PipelineWarmUp::overlayPicture(int shape) const {
    return shape >= 0 && shape < kShapes ? overlayPictures_[static_cast<std::size_t>(shape)]
                                         : nullptr;
}

const Material& PipelineWarmUp::material(int shape, bool transparent) const {
    const auto& list = transparent ? transparent_ : opaque_;
    const std::size_t i = shape >= 0 && shape <= kWhite ? static_cast<std::size_t>(shape) : 0;
    return *list[i];
}

}  // namespace engine

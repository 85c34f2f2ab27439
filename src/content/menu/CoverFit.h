#pragma once
#include "platform/engine/core/Component.h"

namespace content {

/// Makes a full-screen picture (its object's UiImage, anchored to fill its parent) cover the
/// parent with the picture's own shape, cropping the overflow at the edges evenly, so a 16:9
/// painting is not squashed on a squarer or a wider window.
class CoverFit : public engine::Behaviour {
    PRIMAL_COMPONENT(CoverFit)
  public:
    void lateUpdate() override;
};

}  // namespace content

#pragma once
#include "platform/engine/core/Component.h"

namespace engine {

/// Clips the drawing of everything below its object to its rectangle and keeps pointers from
/// hitting what lies outside it (a scroll view's viewport). Axis-aligned in the canvas.
class RectMask2D : public Behaviour {
    PRIMAL_COMPONENT(RectMask2D)
};

}  // namespace engine

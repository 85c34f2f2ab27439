#pragma once
#include <memory>

#include "platform/engine/core/Image.h"

namespace content {

/// Pictures of the mission controls, drawn white so the HUD can tint them.
struct HudArt {
    enum class Control { Fire, Scope, Crouch, Stand, Jump, Xray };
    static std::shared_ptr<const engine::Image> control(Control which, int size = 96);
    /// The red vignette of a hurt player: level 1 (a graze) to 3 (near death).
    static std::shared_ptr<const engine::Image> blood(int level);
    /// The scope overlay of gun `index` of the armoury (cached; guns of one family share one).
    static std::shared_ptr<const engine::Image> scopeOverlay(int index);
    /// The frame around the mini-map (a border only: the map camera draws inside it).
    static std::shared_ptr<const engine::Image> mapFrame();
};

}  // namespace content

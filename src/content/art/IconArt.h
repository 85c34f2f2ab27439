#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "platform/engine/core/Image.h"

namespace content {

/// Generated square icons, anti-aliased, on a transparent background. Drawn in one colour
/// (white by default, so the UI can tint them), except Coin, which shades its colour.
class IconArt {
  public:
    enum class Icon {
        Gun,
        DinosaurHead,
        Coin,
        Lock,
        Star,
        Gear,
        SoundOn,
        SoundOff,
        Pause,
        Home,
        Play,
        ArrowLeft,
        ArrowRight,
        Close,
        Heart,
        Brain,
        Lungs,
        Pterosaur,  // wings spread, seen from below
        Shield,     // an animal to guard
        Flag,       // a run to a goal
        Waves,      // more coming: three chevrons
        Clock,      // time left
    };
    /// A size×size badge: `icon` in `color` on a rounded square of `back`, with `marks` dots
    /// (at most 10) in a row under it; cached like make().
    static std::shared_ptr<const engine::Image> badge(Icon icon, int size, const glm::vec4& back,
                                                      const glm::vec4& color, int marks);
    /// A size×size picture of `icon`, drawn once per icon, size and colour (ArtCache).
    static std::shared_ptr<const engine::Image> make(Icon icon, int size,
                                                     const glm::vec4& color = glm::vec4(1.0f));
    static std::string_view name(Icon icon);
    static constexpr int kCount = 22;

  private:
    static std::shared_ptr<engine::Image> draw(Icon icon, int size, const glm::vec4& color);
};

}  // namespace content

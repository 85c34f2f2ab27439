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
    };
    /// A size×size picture of `icon`, drawn once per icon, size and colour (ArtCache).
    static std::shared_ptr<const engine::Image> make(Icon icon, int size,
                                                     const glm::vec4& color = glm::vec4(1.0f));
    static std::string_view name(Icon icon);
    static constexpr int kCount = 17;

  private:
    static std::shared_ptr<engine::Image> draw(Icon icon, int size, const glm::vec4& color);
};

}  // namespace content

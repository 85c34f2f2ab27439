#pragma once
#include <array>
#include <string>

#include "platform/engine/core/Component.h"

namespace engine {
class UiImage;
}

/// The promoted-game tile on a mission's end pages: the level-complete page shows the first
/// promoted game, the level-fail page the second. A tap opens that game's page. Without
/// promoted games the tile hides itself.
class Internaladvertisement : public engine::Behaviour {
    PRIMAL_COMPONENT(Internaladvertisement)
  public:
    enum class Games { Game1 = 0, Game2 = 1, Game3 = 2, Game4 = 3, Game5 = 4 };

    static constexpr const char* kDefaultlink = "https://primalscope.example/games";

    engine::Ref<engine::UiImage> Gameimage;
    Games Advertisementgames = Games::Game1;
    std::array<std::string, 5> Gamenavigationlinks{kDefaultlink, kDefaultlink, kDefaultlink,
                                                   kDefaultlink, kDefaultlink};
    int Gameindexvalue = 0;
    /// The largest size (reference units) the picture is shown at; a larger picture keeps
    /// its shape and shrinks to fit.
    float Maxwidth = 300.0f, Maxheight = 200.0f;

    void onEnable() override;
    void onDisable() override;

  private:
    bool Setup();
    int click_ = 0;
};

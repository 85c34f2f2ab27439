#pragma once
#include <memory>

#include "platform/engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace content {

/// The sounds of a popup: a chime when it opens and a click on each of its buttons. The
/// source belongs to an object that stays active, so a click that closes the popup is heard.
class Popupsound : public engine::Behaviour {
    PRIMAL_COMPONENT(Popupsound)
  public:
    engine::Ref<engine::AudioSource> Source;
    std::shared_ptr<engine::AudioClip> Opensound;
    std::shared_ptr<engine::AudioClip> Clicksound;

    /// Adds a Popupsound to `popup` playing through `source`, and the click to every button
    /// under it; the clips are shared by all popups.
    static Popupsound& add(engine::SceneObject& popup, engine::AudioSource& source);

    void awake() override;
    void onEnable() override;
};

}  // namespace content

/*
 * Gives a popup its sounds: add() supplies the source and the shared clips, awake() hooks the
 * click onto the buttons below, and onEnable() plays the chime.
 */
#include "content/startup/Popupsound.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"

namespace content {

Popupsound& Popupsound::add(engine::SceneObject& popup, engine::AudioSource& source) {
    static const auto open = engine::AudioSynth::tone("Popup open", 784.0f, 0.16f, 0.3f);
    static const auto click = engine::AudioSynth::uiClick("Popup click");
    auto& sound = popup.addComponent<Popupsound>();
    sound.Source = &source;
    sound.Opensound = open;
    sound.Clicksound = click;
    return sound;
}

// Only buttons that exist by now get the click, so a popup's buttons must be built before add() is
// called.
void Popupsound::awake() {
    engine::Ref<Popupsound> self(this);
    for (engine::Button* b : object().getComponentsInChildren<engine::Button>(true))
        b->addListener([self] {
            // The listener can outlast this component, so it checks its reference before using the
            // source.
            if (self && self->Source && self->Clicksound)
                self->Source->playOneShot(self->Clicksound);
        });
}

void Popupsound::onEnable() {
    // Stays silent if enabled before add() has filled in the source and clip.
    if (Source && Opensound) Source->playOneShot(Opensound);
}

}  // namespace content

/*
 * Prepares a promoted-game tile each time it is enabled. Setup picks the game, copies the click
 * targets and fits the picture, and a click listener is attached only when it succeeds. onDisable
 * takes the listener off again; otherwise each reopening would add one and a single tap would open
 * several pages.
 */
#include "monetisation/Internaladvertisement.h"

#include <algorithm>

#include "monetisation/Crosspromotion.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Browser.h"
#include "shell/AdManager.h"

void Internaladvertisement::onEnable() {
    // The tile hides itself only when a manager exists. Without one the lists are empty too, so
    // Setup logs a warning and the tile stays up with no listener.
    if (AdManager::instance &&
        (Crosspromotion::Targets().empty() || Crosspromotion::Pictures().empty())) {
        object().setActive(false);
        return;
    }
    if (!Setup()) return;
    auto* button = object().getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<Internaladvertisement> self(this);
    click_ = button->addListener([self] {
        // The link comes from the copy made in Setup, so a document applied while the tile is open
        // does not change where a tap leads.
        if (!self) return;
        const std::string& link =
            self->Gamenavigationlinks[static_cast<std::size_t>(self->Gameindexvalue)];
        services::Browser::current().openUrl(link);
    });
}

void Internaladvertisement::onDisable() {
    // Attached again at the next opening, for the game shown then.
    if (click_)
        if (auto* button = object().getComponent<engine::Button>())
            button->onClick.removeListener(click_);
    click_ = 0;
}

bool Internaladvertisement::Setup() {
    Gameindexvalue = static_cast<int>(Advertisementgames);
    const auto& targets = Crosspromotion::Targets();
    const auto& pictures = Crosspromotion::Pictures();
    // The tile promotes one of the first five games; more targets are not a fault.
    std::copy_n(targets.begin(), std::min(targets.size(), Gamenavigationlinks.size()),
                Gamenavigationlinks.begin());
    std::size_t index = static_cast<std::size_t>(Gameindexvalue);
    // Both lists must reach the chosen game: Game2 has index 1 and needs at least two pictures and
    // two targets.
    if (pictures.size() < index + 1 || targets.size() < index + 1) {
        engine::Log::warning("------ Internaladvertisement: no promoted game " +
                             std::to_string(Gameindexvalue + 1) + " (" +
                             std::to_string(pictures.size()) + " pictures) ------");
        return false;
    }
    // A picture that is null leaves the sprite as it was, and Setup still succeeds, so the tile
    // can be tapped.
    if (pictures[index] && Gameimage) {
        Gameimage->sprite = pictures[index];
        Gameimage->setNativeSize();
        // Native size, unless the picture would cover the result beside it.
        auto& rect = Gameimage->rectTransform();
        glm::vec2 size = rect.sizeDelta;
        // A 600 by 300 picture gives min(1, 0.5, 0.67) = 0.5 and is shown at 300 by 150. The 1 in
        // the minimum keeps small pictures from growing, and the inner max avoids dividing by
        // zero.
        float fit =
            std::min({1.0f, Maxwidth / std::max(size.x, 1.0f), Maxheight / std::max(size.y, 1.0f)});
        rect.sizeDelta = size * fit;
    }
    return true;
}

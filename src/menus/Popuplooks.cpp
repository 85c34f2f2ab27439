/*
 * Cycles a popup through alternative looks and holds its buttons back for a while. ShowAndAdvance
 * shows one look and writes the next turn to the store, where Stored can read it back later. The
 * turn and the button timer belong to the caller, so these functions keep no state of their own.
 */
#include "menus/Popuplooks.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

int Popuplooks::Stored(const char* key, const Looks& looks) {
    int turn = services::Prefs::GetInt(key, 0);
    return turn < 0 || turn >= static_cast<int>(looks.size()) ? 0 : turn;
}

void Popuplooks::HideAll(const Looks& looks) {
    for (const auto& look : looks)
        if (look) look->setActive(false);
}

int Popuplooks::ShowAndAdvance(const char* key, const Looks& looks, int& turn) {
    const int count = static_cast<int>(looks.size());
    if (turn < 0 || turn >= count) turn = 0;
    const int shown = turn;
    for (int i = 0; i < count; ++i)
        if (looks[static_cast<std::size_t>(i)])
            looks[static_cast<std::size_t>(i)]->setActive(i == shown);
    if (count > 0 && looks[static_cast<std::size_t>(shown)]) {
        engine::TweenOptions slide;
        slide.time = 0.4f;
        slide.easing = engine::EaseType::Spring;
        engine::Tween::moveFrom(*looks[static_cast<std::size_t>(shown)],
                                glm::vec3(0.0f, 1000.0f, 0.0f), slide);
    }
    // With three looks, turn 2 shows look 2 and stores (2 + 1) % 3 = 0; an empty list stores 0 and
    // skips the division.
    turn = count > 0 ? (shown + 1) % count : 0;
    services::Prefs::SetInt(key, turn);
    return shown;
}

void Popuplooks::RevealButtonsAfter(float delay, float& timer, const Looks& buttons) {
    if (AdManager::instance && AdManager::instance->IsMenuadloaded) return;
    timer += engine::Time::deltaTime();
    if (timer < delay) return;
    timer = 0.0f;
    engine::TweenOptions pop;
    pop.time = 0.4f;
    pop.easing = engine::EaseType::Spring;
    for (const auto& b : buttons) {
        // Buttons already showing are skipped, so a later round of the timer does not replay their
        // pop.
        if (!b || b->activeSelf()) continue;
        b->setActive(true);
        engine::Tween::scaleFrom(*b, glm::vec3(0.0f), pop);
    }
}

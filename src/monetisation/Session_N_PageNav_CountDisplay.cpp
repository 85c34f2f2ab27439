/*
 * Writes the stored session count into the Text on its own object, provided isSessionNavteCount is
 * set.
 */
#include "monetisation/Session_N_PageNav_CountDisplay.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Prefs.h"

void Session_N_PageNav_CountDisplay::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Session_N_PageNav_CountDisplay, SetNavigationCountDisplay);
}

void Session_N_PageNav_CountDisplay::start() {
    // The delayed call goes by name, so this string must match the method bound above.
    invoke("SetNavigationCountDisplay", 0.5f);
}

void Session_N_PageNav_CountDisplay::SetNavigationCountDisplay() {
    if (!isSessionNavteCount) return;
    // With no stored count the label shows 1.
    if (auto* label = object().getComponent<engine::Text>())
        label->text = "SessionCount=" + std::to_string(services::Prefs::GetInt("SessionCount", 1));
}

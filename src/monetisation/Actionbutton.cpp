/*
 * Finds the button on the owner's object and adds a listener holding a Ref to the owner, which is
 * tested at each click, so a click that comes after the owner is gone runs nothing.
 */
#include "monetisation/Actionbutton.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"

void Attachclick(engine::Behaviour& owner, std::function<void()> action) {
    auto* button = owner.object().getComponent<engine::Button>();
    if (!button) {
        engine::Log::warning(std::string("------ ") + owner.className() + " on " +
                             owner.object().name + ": no button to attach to ------");
        return;
    }
    engine::Ref<engine::Behaviour> self(&owner);
    button->addListener([self, action = std::move(action)] {
        if (self) action();
    });
}

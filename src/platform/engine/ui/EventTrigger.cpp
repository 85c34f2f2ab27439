#include "platform/engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::fire(Type type, PointerEventData& e) {
    // A listener may add or clear listeners: run the ones present now.
    auto entries = entries_;
    for (auto& [t, listener] : entries)
        if (t == type && listener) listener(e);
}

}  // namespace engine

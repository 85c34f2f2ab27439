/*
 * Asks the scene manager to keep this object during awake.
 */
#include "shell/DontDestroyOnLoad.h"

#include "platform/engine/core/Engine.h"

void DontDestroyOnLoad::awake() {
    engine::Engine::current().scenes().dontDestroyOnLoad(object());
}

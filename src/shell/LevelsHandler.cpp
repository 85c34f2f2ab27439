/*
 * Switches on the scene root of the chosen mission by comparing the number parsed from each root's
 * name with UIcontrol's clamped selection. It relies on the roots being inactive in the scene,
 * because it never switches the others off. Obj points to the current handler, from which
 * UIcontrol reads the theme index for the ambience.
 */
#include "shell/LevelsHandler.h"

#include <charconv>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "shell/UIcontrol.h"

LevelsHandler* LevelsHandler::Obj = nullptr;

PRIMAL_STATIC_RESET(LevelsHandler, LevelsHandler::Obj = nullptr);

int LevelsHandler::Missionnumberof(const engine::SceneObject& root) {
    const std::string& name = root.name;
    if (name.size() <= static_cast<std::size_t>(kPrefixLength)) return -1;
    int number = -1;
    const char* first = name.data() + kPrefixLength;
    const char* last = name.data() + name.size();
    // The number must fill the whole rest of the name: "Missn7" gives 7, while "Missn7b" stops
    // before the end and gives -1.
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) return -1;
    return number;
}

void LevelsHandler::awake() {
    Obj = this;
    // Roots exist only for the missions this theme holds; the preselection may sit one past
    // the last mission once every mission is won.
    int selected = UIcontrol::Clampedlevel(UIcontrol::kMissionCount);
    bool found = false;
    for (engine::SceneObject* root : Alllevels) {
        if (!root) continue;
        int number = Missionnumberof(*root);
        if (number < 0) {
            engine::Log::warning("------ LevelsHandler: mission root '" + root->name +
                                 "' has no mission number ------");
            continue;
        }
        if (number == selected) {
            root->setActive(true);
            found = true;
        }
    }
    if (!found)
        engine::Log::warning("------ LevelsHandler: no mission root for mission " +
                             std::to_string(selected) + " in this scene ------");
}

void LevelsHandler::onDestroy() {
    // Another handler may have claimed Obj by now; its pointer must stay.
    if (Obj == this) Obj = nullptr;
}

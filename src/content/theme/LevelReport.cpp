/*
 * Copies the state of the running game from static fields and live objects into a JSON report,
 * changing nothing in the game. The selected level and gun index are written on every call; the
 * mission's part depends on which objects exist at that moment. Ground and flying creatures come
 * from two lists but end up in one array with the same keys.
 */
#include "content/theme/LevelReport.h"

#include <nlohmann/json.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/CreateAI.h"
#include "dinosaurs/Flyingdino.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Gunhandling.h"

namespace content {

void addLevelReportFields(nlohmann::json& report) {
    report["levelselected"] = UIcontrol::Levelselected;
    report["gunindex"] = Upgradepage::Gunindexvalue;
    // Without a UIcontrol the report gains neither "level" nor "dinosaurs", so a reader must test
    // for the keys.
    if (UIcontrol* c = UIcontrol::Obj) {
        // The timer is the text on the label, or `nicetime` when there is no label. This
        // assignment replaces the whole "level" object, so further fields must be added after it.
        report["level"] = {
            {"timer", c->Leveltimertext ? c->Leveltimertext->text : c->nicetime},
            {"target", UIcontrol::Leveltarget},
            {"kills", UIcontrol::Noofdinoskilled},
            {"headshots", UIcontrol::Noofheadshots},
            {"zoom", UIcontrol::Enablezoom},
        };
        nlohmann::json& level = report["level"];
        level["shots"] = Gunhandling::Shotsfired;
        // With no player or no carried gun the matching keys are left out rather than written as
        // zero.
        if (playercontroller* p = playercontroller::Obj) {
            level["hitpoints"] = p->hitpoints;
            if (Gunhandling* gun = p->Carriedgun()) {
                level["currentammo"] = gun->currentammo;
                level["ammo"] = gun->ammo;
            }
        }
        // Every spawned creature, ground and flying, dead or alive.
        nlohmann::json dinos = nlohmann::json::array();
        // Writes a position as a plain array of x, y and z.
        auto position = [](const engine::Transform& t) {
            glm::vec3 p = t.position();
            return nlohmann::json::array({p.x, p.y, p.z});
        };
        // The list holds base-class pointers; the cast yields null for a null entry or another
        // type, and such entries are skipped.
        for (engine::Behaviour* b : c->AllAIbehaviours)
            if (auto* d = dynamic_cast<AIbehaviour*>(b))
                dinos.push_back({{"species", CreateAI::typeName(
                                                 static_cast<CreateAI::AItype>(d->Speciesindex))},
                                 {"state", AIbehaviour::stateName(d->_CurrentAIstate)},
                                 {"health", d->Health},
                                 {"target", d->Considerastarget},
                                 {"position", position(d->transform())}});
        // Flying creatures follow the ground ones, with their own state names.
        for (engine::Behaviour* b : c->Allflyingdinos)
            if (auto* f = dynamic_cast<Flyingdino*>(b))
                dinos.push_back({{"species", CreateAI::typeName(
                                                 static_cast<CreateAI::AItype>(f->Speciesindex))},
                                 {"state", Flyingdino::stateName(f->Currentdinostate)},
                                 {"health", f->Health},
                                 {"target", f->Considerastarget},
                                 {"position", position(f->transform())}});
        report["dinosaurs"] = std::move(dinos);
    }
}

}  // namespace content

#include "content/theme/LevelReport.h"

#include <nlohmann/json.hpp>

#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Text.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"
#include "weapon/Gunhandling.h"

namespace content {

void addLevelReportFields(nlohmann::json& report) {
    report["levelselected"] = UIcontrol::Levelselected;
    report["gunindex"] = Upgradepage::Gunindexvalue;
    if (UIcontrol* c = UIcontrol::Obj) {
        report["level"] = {
            {"timer", c->Leveltimertext ? c->Leveltimertext->text : c->nicetime},
            {"target", UIcontrol::Leveltarget},
            {"kills", UIcontrol::Noofdinoskilled},
            {"headshots", UIcontrol::Noofheadshots},
            {"zoom", UIcontrol::Enablezoom},
        };
        nlohmann::json& level = report["level"];
        level["shots"] = Gunhandling::Shotsfired;
        if (playercontroller* p = playercontroller::Obj) {
            level["hitpoints"] = p->hitpoints;
            if (Gunhandling* gun = p->Carriedgun()) {
                level["currentammo"] = gun->currentammo;
                level["ammo"] = gun->ammo;
            }
        }
    }
}

}  // namespace content

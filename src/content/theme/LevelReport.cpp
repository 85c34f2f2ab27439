#include "content/theme/LevelReport.h"

#include <nlohmann/json.hpp>

#include "menus/Upgradepage.h"
#include "platform/engine/ui/Text.h"
#include "shell/UIcontrol.h"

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
        };
    }
}

}  // namespace content

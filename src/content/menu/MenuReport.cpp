/*
 * Copies the static state of the menu and loading components into two optional sections of the run
 * report. Each section is written when its component's Obj pointer is set; otherwise its key is
 * left out, so a reader has to test for "menu" and "loading" before using them.
 */
#include "content/menu/MenuReport.h"

#include <nlohmann/json.hpp>

#include "menus/Loadinganim.h"
#include "menus/Menupage.h"
#include "menus/Missionselectionpage.h"
#include "menus/Settingspage.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/QualitySettings.h"
#include "shell/UIcontrol.h"

namespace content {

void addMenuReportFields(nlohmann::json& report) {
    if (Menupage::Obj) {
        nlohmann::json pages = nlohmann::json::array();
        auto add = [&pages](engine::Behaviour* page) {
            // A null page is skipped, and so is one hidden by itself or through a parent, so the
            // list can be empty even when the section exists.
            if (page && page->object().activeInHierarchy()) pages.push_back(page->object().name);
        };
        add(Menupage::Obj);
        add(Missionselectionpage::Obj);
        add(Upgradepage::Obj);
        add(Settingspage::Obj);
        report["menu"] = {
            {"pages", pages},
            {"selectedMission", UIcontrol::Levelselected},
            {"selectedGun", Upgradepage::Gunindexvalue},
            {"infraredLevel", Upgradepage::Obj && Upgradepage::Obj->IsInfraredlevel},
            {"qualityLevel", engine::QualitySettings::qualityLevel()},
            {"mute", Settingspage::IsMute},
        };
    }
    if (Loadinganim::Obj)
        report["loading"] = {{"next", Loadinganim::Levelname},
                             {"number", Loadinganim::Obj->Number}};
}

}  // namespace content

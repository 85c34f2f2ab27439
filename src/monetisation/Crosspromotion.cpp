/*
 * Reads the promotion data from the current AdManager at each call and keeps no copy, so a caller
 * sees whatever the last applied document left there. The three events are static and outlive the
 * pages that listen to them, so the static reset drops their listeners.
 */
#include "monetisation/Crosspromotion.h"

#include "platform/engine/core/StaticState.h"
#include "shell/AdManager.h"

engine::UiEvent<std::shared_ptr<const engine::Image>> Crosspromotion::Menuadtexture;
engine::UiEvent<int> Crosspromotion::Moregameslist;
engine::UiEvent<> Crosspromotion::Webviewpages;

PRIMAL_STATIC_RESET(Crosspromotion, {
    Crosspromotion::Menuadtexture.removeAllListeners();
    Crosspromotion::Moregameslist.removeAllListeners();
    Crosspromotion::Webviewpages.removeAllListeners();
});

std::vector<Crosspromotion::Entry> Crosspromotion::Entries() {
    std::vector<Entry> out;
    const AdManager* m = AdManager::instance;
    if (!m) return out;
    // The address list alone sets the length: with 3 addresses, 2 pictures and 1 target, the
    // second entry lacks a target and the third lacks both.
    for (std::size_t i = 0; i < m->MgImgLinkList.size(); ++i) {
        Entry e;
        e.picturelink = m->MgImgLinkList[i];
        if (i < m->MgImgList.size()) e.picture = m->MgImgList[i];
        if (i < m->MgLinkToList.size()) e.linkto = m->MgLinkToList[i];
        out.push_back(std::move(e));
    }
    return out;
}

Crosspromotion::Picture Crosspromotion::Menuadpicture() {
    return AdManager::instance ? AdManager::instance->menuAdImg : nullptr;
}

std::string Crosspromotion::Menuadtarget() {
    return AdManager::instance ? AdManager::instance->MenuAdLinkTo : std::string();
}

const std::vector<Crosspromotion::Picture>& Crosspromotion::Pictures() {
    // The fallback is static because a reference to it is returned; a plain local would be gone by
    // then.
    static const std::vector<Picture> none;
    return AdManager::instance ? AdManager::instance->MgImgList : none;
}

const std::vector<std::string>& Crosspromotion::Targets() {
    static const std::vector<std::string> none;
    return AdManager::instance ? AdManager::instance->MgLinkToList : none;
}

std::string Crosspromotion::Moregameslink() {
    return AdManager::instance ? AdManager::instance->MgLink : std::string();
}

std::string Crosspromotion::Exitlink() {
    return AdManager::instance ? AdManager::instance->ExitLink : std::string();
}

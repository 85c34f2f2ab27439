/*
 * Puts the promoted pictures on the panel's entries and shows one entry per opening. CreateMGList
 * runs for each announced list, and once from awake for a list that came earlier; it stores the
 * count that Open rotates through. The entry last shown is kept in Prefs, so the rotation carries
 * on after a restart. Position is the common key: entry, picture and click target with the same
 * index belong together.
 */
#include "monetisation/MoreGamesHandler.h"

#include <algorithm>

#include "monetisation/Crosspromotion.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/UiImage.h"
#include "platform/services/Browser.h"
#include "platform/services/Prefs.h"

MoreGamesHandler* MoreGamesHandler::instance = nullptr;

PRIMAL_STATIC_RESET(MoreGamesHandler, MoreGamesHandler::instance = nullptr);

void MoreGamesHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, MoreGamesHandler, CreateMGList);
    PRIMAL_BIND(t, MoreGamesHandler, Open);
    PRIMAL_BIND(t, MoreGamesHandler, Close);
    PRIMAL_BIND(t, MoreGamesHandler, MGBtnClick);
}

void MoreGamesHandler::awake() {
    instance = this;
    engine::Ref<MoreGamesHandler> self(this);
    listener_ = Crosspromotion::Moregameslist.addListener([self](int count) {
        if (self) self->CreateMGList(count);
    });
    // The game's own documents may have announced their list before this panel woke.
    int pairs = 0;
    for (const Crosspromotion::Entry& e : Crosspromotion::Entries()) {
        // The count is the length of an unbroken run from the start, so it stops at the first gap:
        // targets for entries 1, 2 and 4 give 2.
        if (e.linkto.empty()) break;
        ++pairs;
    }
    if (pairs > 0) CreateMGList(pairs);
    // Hiding comes last, and the listener stays attached, so later lists still reach the closed
    // panel.
    object().setActive(false);
}

void MoreGamesHandler::onDestroy() {
    Crosspromotion::Moregameslist.removeListener(listener_);
    if (instance == this) instance = nullptr;
}

void MoreGamesHandler::CreateMGList(int count) {
    // Stored as announced, even if the panel has fewer entries; Open does the limiting.
    MgListCount = count;
    IsCreatedMGList = true;
    const auto& pictures = Crosspromotion::Pictures();
    std::size_t n = std::min(pictures.size(), MGList.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (!MGList[k]) continue;
        // An entry without a "Gamepicture" child carries the image itself.
        engine::SceneObject* holder = MGList[k]->find("Gamepicture");
        auto* image = (holder ? holder : MGList[k].get())->getComponent<engine::UiImage>();
        // A picture that could not be had is null and replaces the old one, so an entry never
        // keeps a picture from an earlier list.
        if (image) image->sprite = pictures[k];
    }
}

void MoreGamesHandler::Open() {
    if (Crosspromotion::Pictures().empty()) return;
    object().setActive(true);
    // All entries go off first, so the one from the last opening does not stay beside the new one.
    for (auto& entry : MGList)
        if (entry) entry->setActive(false);
    if (MGList.empty()) return;
    // Only entries the panel has can take their turn.
    int count = std::min(MgListCount, static_cast<int>(MGList.size()));
    // The default of -1 makes the first opening show entry 0. With a count of 3, a stored 1 leads
    // to entry 2, and a stored 2 gives 3, which wraps to 0.
    int i = services::Prefs::GetInt(kIndexKey, -1) + 1;
    // This also covers a list that has become shorter since the index was stored, and a count of
    // 0, which shows entry 0.
    if (i >= count || i < 0) i = 0;
    if (MGList[static_cast<std::size_t>(i)]) MGList[static_cast<std::size_t>(i)]->setActive(true);
    services::Prefs::SetInt(kIndexKey, i);
}

void MoreGamesHandler::MGBtnClick(int index) {
    const auto& targets = Crosspromotion::Targets();
    // The index is checked against the targets in force now, which may be fewer than the entries
    // on the panel.
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        engine::Log::warning("------ MGBtnClick: no address for entry " + std::to_string(index) +
                             " ------");
        return;
    }
    services::Browser::current().openUrl(targets[static_cast<std::size_t>(index)]);
}

void MoreGamesHandler::Close() {
    object().setActive(false);
}

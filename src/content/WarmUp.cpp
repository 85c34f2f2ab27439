/*
 * Runs queued jobs a few at a time from update() while holding back the scene switch, and builds
 * the job lists for the menu and the themes. next_ walks through jobs and done() compares the two;
 * holding_ records whether this component has a hold on the scene manager, so that a hold is given
 * back once. Job results are discarded here: the jobs matter for what the art and sound caches
 * keep.
 */
#include "content/WarmUp.h"

#include <chrono>
#include <string>

#include "content/Ambience.h"
#include "content/art/IconArt.h"
#include "content/art/SpriteArt.h"
#include "content/menu/MenuArt.h"
#include "content/theme/FreeGiftPopup.h"
#include "content/theme/GameTables.h"
#include "content/theme/HudArt.h"
#include "content/theme/HudStyle.h"
#include "content/theme/ThemeOutcome.h"
#include "content/theme/ThemeScene.h"
#include "content/theme/VideoOfferPopup.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneManager.h"
#include "shell/UIcontrol.h"

namespace content {

void WarmUp::onEnable() {
    // A list that is still empty counts as done, so jobs added after this point run without a hold
    // on the load. Enabling again with jobs left takes a new hold.
    if (done() || holding_) return;
    engine::Engine::current().scenes().holdActivation();
    holding_ = true;
}

// Jobs stop while the component is disabled, so keeping the hold would leave the load waiting for
// work that is not being done.
void WarmUp::onDisable() {
    release();
}

void WarmUp::release() {
    if (!holding_) return;
    holding_ = false;
    engine::Engine::current().scenes().releaseActivation();
}

void WarmUp::update() {
    using Clock = std::chrono::steady_clock;
    if (done()) return release();
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    const auto start = Clock::now();
    // The clock is read after a job, so the budget limits the starting of jobs, not their length:
    // with 4 ms and jobs of 3 ms, two run and the frame spends 6 ms.
    do {
        if (done()) break;
        // Taken out first: a job may add jobs.
        auto job = std::move(jobs[next_++]);
        if (job) job();
    } while (std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds);
    if (done()) {
        // next_ keeps its value, so done() stays true on the emptied list.
        jobs.clear();
        release();
    }
}

namespace {
void addIcons(std::vector<std::function<void()>>& jobs, int size) {
    for (int i = 0; i < IconArt::kCount; ++i)
        jobs.push_back([i, size] { IconArt::make(static_cast<IconArt::Icon>(i), size); });
}
}  // namespace

std::vector<std::function<void()>> menuWarmUp() {
    std::vector<std::function<void()>> jobs = {
        [] { MenuArt::menuBackground(); },
        [] { MenuArt::missionsBackground(); },
        [] { MenuArt::armouryBackground(); },
        [] { MenuArt::spotlight(); },
        [] { MenuArt::lightMotes(); },
        [] { MenuArt::focusRing(); },
        [] { Ambience::clip(Ambience::Kind::Forest, "Menu theme", 12.0f, 7)->make(); },
        [] { Ambience::clip(Ambience::Kind::Wind, "Selection theme", 8.0f, 11)->make(); },
        [] { HudStyle::drawSprites(); },
        [] { IconArt::make(IconArt::Icon::Coin, 64, HudStyle::kAccent); },
        [] { IconArt::make(IconArt::Icon::ArrowLeft, 96); },
        [] { IconArt::make(IconArt::Icon::ArrowRight, 96); },
        [] { SpriteArt::horizontalBar(256, 24); },
        [] { SpriteArt::circle(64); },
    };
    addIcons(jobs, 64);
    return jobs;
}

std::vector<std::function<void()>> themeWarmUp(const std::string& sceneName) {
    std::vector<std::function<void()>> jobs;
    for (const ThemeDef& t : gameTables().themes) {
        if (sceneName != themeSceneName(t.number)) continue;
        // Captured by value because the jobs run frames after this loop has ended.
        const int number = t.number;
        // The gun index is read when its job runs, not when the list is made.
        jobs = {
            [] { HudArt::scopeOverlay(Upgradepage::Gunindexvalue); },
            [] { HudArt::mapFrame(); },
            // Long loops: made here rather than a few milliseconds a frame in the mission.
            [number] {
                if (auto clip = themeAmbience(number)) clip->make();
            },
            [] { HudStyle::drawSprites(); },
            [] { IconArt::make(IconArt::Icon::Play, 32); },
            [] { SpriteArt::joystickBase(256); },
            [] { SpriteArt::joystickKnob(128); },
            [] { SpriteArt::joystickKnob(96); },
            [] { SpriteArt::circle(128); },
            [] { SpriteArt::ring(128, 5.0f); },
            [] { SpriteArt::radialFill(128, 10.0f); },
            [] { SpriteArt::radialFill(192, 14.0f); },
            [] { SpriteArt::horizontalBar(256, 24); },
            [] { SpriteArt::crosshair(96); },
            [] {
                for (int level = 1; level <= 3; ++level) HudArt::blood(level);
            },
            [] { drawFreeGiftArt(); },
            [] { offerGunPictures(); },
            [] { promotedGamePicture(); },
        };
        // Relies on Xray being the last control and on the values running from 0 without gaps.
        for (int c = 0; c <= static_cast<int>(HudArt::Control::Xray); ++c)
            jobs.push_back([c] { HudArt::control(static_cast<HudArt::Control>(c), 128); });
        // The picture of the mission about to be played.
        jobs.push_back([] {
            const auto& missions = gameTables().missions;
            // Levels count from 1 and the list from 0, so a clamped level of 5 reads missions[4].
            missionPicture(missions[static_cast<std::size_t>(
                UIcontrol::Clampedlevel(static_cast<int>(missions.size())) - 1)]);
        });
        addIcons(jobs, 64);
        addIcons(jobs, 128);
    }
    return jobs;
}

}  // namespace content

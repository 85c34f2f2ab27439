#include "tools/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "dinosaurs/AIbehaviour.h"
#include "dinosaurs/Hitbox.h"
#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"
#include "player/playercontroller.h"
#include "shell/UIcontrol.h"

namespace tools {
namespace {

constexpr float kProbePixels = 120.0f;
const glm::vec2 kDragFrom{640.0f, 430.0f};  // open sky above the gun, clear of every control

double now() {
    return engine::Engine::current().unscaledTimeExact();
}
float yawOf(glm::vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}
float pitchOf(glm::vec3 v) {
    return glm::degrees(std::asin(std::clamp(glm::normalize(v).y, -1.0f, 1.0f)));
}
float wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}
bool shown(engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}
int number(const engine::Text* t) {
    return t ? std::atoi(t->text.c_str()) : 0;
}

/// The point to shoot at on a living target: the required organ's box when the mission asks
/// for one, else the head.
const engine::Transform* aimPoint(AIbehaviour& dino) {
    using Part = Hitbox::Bodypart;
    Part want = UIcontrol::Brainshot       ? Part::Brain
                : UIcontrol::Heartshot     ? Part::Heart
                : UIcontrol::Lungshot      ? Part::Lungs
                : UIcontrol::Weakpointshot ? Part::Weakpoint
                                           : Part::Otherpart;
    const engine::Transform* any = nullptr;
    for (Hitbox* box : dino.object().getComponentsInChildren<Hitbox>()) {
        if (box->Thisbodypart == want) return &box->transform();
        if (!any) any = &box->transform();
    }
    return any;
}

}  // namespace

Autoplay::Autoplay(engine::ScriptInputSource& input, int first, int last)
    : input_(input), current_(first), last_(last) {}

bool Autoplay::allWon() const {
    return !played_.empty() &&
           std::all_of(played_.begin(), played_.end(), [](const MissionPlay& m) { return m.won; });
}

bool Autoplay::tap(const std::string& name) {
    auto at = engine::Ui::onScreenCenter(name);
    if (!at) return false;
    input_.tap(*at, engine::ScriptInputSource::kNamedFinger);
    busyUntil_ = now() + 1.4;  // page fades swallow taps for about a second
    return true;
}

void Autoplay::frame() {
    if (finished_ || now() < busyUntil_) return;
    // An ad is over everything: a rewarded video is watched to its end (it closes itself), an
    // interstitial closed as soon as its button shows.
    if (engine::Ui::onScreenCenter("Forfeittext")) return;
    if (tap("Adclosebutton")) return;
    std::string scene = engine::Engine::current().scenes().activeScene().name();
    if (scene.rfind("Theme", 0) == 0 && UIcontrol::Obj)
        mission();
    else if (scene == "Menu" || tap("Acceptbutton"))
        menus();
}

void Autoplay::menus() {
    inMission_ = false;
    if (tap("Acceptbutton")) return;
    if (engine::Ui::onScreenCenter("Buybutton") && !engine::Ui::onScreenCenter("Playbutton")) {
        // The armoury shows a gun not owned yet: buy it when the cash allows, else step back
        // to one that is owned.
        if (!buyTried_) {
            buyTried_ = true;
            tap("Buybutton");
        } else {
            tap("Previousgun");
        }
        return;
    }
    buyTried_ = false;
    if (engine::Ui::onScreenCenter("Playbutton")) {
        // The armoury: its mission is the one last chosen or the highest open one.
        if (UIcontrol::Levelselected == current_)
            tap("Playbutton");
        else
            tap("Armourybackbutton");
        return;
    }
    if (tap("Missionbutton" + std::to_string(current_))) {
        UIcontrol::Levelselected = current_;  // what the card's tap chose; read back below
        return;
    }
    tap("Menuplaybutton");
}

void Autoplay::mission() {
    UIcontrol& c = *UIcontrol::Obj;
    if (!inMission_) {
        inMission_ = true;
        tryRecorded_ = false;
        aim_ = Aim::ProbeYaw;
        lastOffer_.clear();
        if (played_.empty() || played_.back().mission != current_) {
            MissionPlay m;
            m.mission = current_;
            played_.push_back(m);
        }
        MissionPlay& m = played_.back();
        ++m.tries;
        m.cashBefore = Upgradepage::CheckCash();
        m.gun = Upgradepage::Gunindexvalue;
    }
    if (shown(c.Levelcompleteset)) {
        if (!tryRecorded_) {
            endOfTry(c.Nextbuttontext && c.Nextbuttontext->text == "NEXT");
            busyUntil_ = now() + 1.0;
            return;
        }
        tap("Nextbutton");
        return;
    }
    if (shown(c.Resumepageset)) {
        if (c.Resumetyptext) lastOffer_ = c.Resumetyptext->text;
        tap("Watchvideobutton");
        busyUntil_ = now() + 2.0;
        return;
    }
    if (shown(c.Leveltargetpopup) && tap("Objectiveclosebutton")) return;
    if (shown(c.Allcontrols) && !c.Levelfinishedstatus && !UIcontrol::Dontrunupdatenow) hunt();
}

void Autoplay::hunt() {
    playercontroller* player = playercontroller::Obj;
    if (!player || !player->mycamera) return;
    const engine::Transform& cam = *player->mycamera;
    glm::vec3 f = cam.forward();
    switch (aim_) {
        case Aim::ProbeYaw:
            probeFrom_ = yawOf(f);
            input_.drag(1, kDragFrom, kDragFrom + glm::vec2(kProbePixels, 0.0f), 8);
            aim_ = Aim::ProbePitch;
            busyUntil_ = now() + 2.5;
            return;
        case Aim::ProbePitch:
            yawPerPixel_ = wrap(yawOf(f) - probeFrom_) / kProbePixels;
            probeFrom_ = pitchOf(f);
            input_.drag(1, kDragFrom, kDragFrom + glm::vec2(0.0f, kProbePixels * 0.5f), 8);
            aim_ = Aim::Track;
            busyUntil_ = now() + 2.5;
            return;
        case Aim::Track:
            if (pitchPerPixel_ == 0.0f) {
                pitchPerPixel_ = (pitchOf(f) - probeFrom_) / (kProbePixels * 0.5f);
                if (std::abs(pitchPerPixel_) < 1e-4f) pitchPerPixel_ = yawPerPixel_;
            }
            break;
    }
    if (std::abs(yawPerPixel_) < 1e-4f) {
        aim_ = Aim::ProbeYaw;  // the drag did not take (a popup was over it): learn again
        return;
    }

    // The nearest living target.
    glm::vec3 eye = cam.position();
    const engine::Transform* best = nullptr;
    float bestDistance = 1e9f;
    for (engine::Behaviour* member : UIcontrol::Obj->AllAIbehaviours) {
        auto* dino = dynamic_cast<AIbehaviour*>(member);
        if (!dino || dino->IsDead || !dino->object().activeInHierarchy()) continue;
        const engine::Transform* point = aimPoint(*dino);
        if (!point) continue;
        float d = glm::length(point->position() - eye);
        // A target, or anything close enough to be coming for the player.
        bool threat = d < 30.0f;
        if ((dino->Considerastarget || threat) && (threat ? d * 0.25f : d) < bestDistance) {
            best = point;
            bestDistance = threat ? d * 0.25f : d;
        }
    }
    if (!best) return;
    // Organs show only through the x-ray lens.
    bool organHunt = UIcontrol::Brainshot || UIcontrol::Heartshot || UIcontrol::Lungshot;
    UIcontrol& c = *UIcontrol::Obj;
    if (organHunt && !c.Resetxrayfill && c.Xraylensbutton && c.Xraylensbutton->enabled() &&
        tap("Xraylensbutton"))
        return;
    glm::vec3 to = best->position() - eye;
    float yawError = wrap(yawOf(to) - yawOf(f));
    float pitchError = pitchOf(to) - pitchOf(f);
    bool organ = UIcontrol::Brainshot || UIcontrol::Heartshot || UIcontrol::Lungshot ||
                 UIcontrol::Weakpointshot;
    float tolerance =
        std::clamp(glm::degrees(std::atan2(organ ? 0.25f : 0.6f, glm::length(to))), 0.15f, 4.0f);
    if (std::abs(yawError) < tolerance && std::abs(pitchError) < tolerance) {
        if (auto at = engine::Ui::onScreenCenter("Firebutton")) {
            input_.press(engine::ScriptInputSource::kNamedFinger, *at);
            input_.release(engine::ScriptInputSource::kNamedFinger);
        }
        busyUntil_ = now() + 1.2;  // the bolt and the recoil settle
        return;
    }
    glm::vec2 drag{std::clamp(yawError / yawPerPixel_, -450.0f, 450.0f),
                   std::clamp(pitchError / pitchPerPixel_, -250.0f, 250.0f)};
    input_.drag(1, kDragFrom, kDragFrom + drag, 6);
    // The view eases after the finger; close to the mark let it settle before judging again.
    busyUntil_ = now() + (std::abs(yawError) + std::abs(pitchError) > 8.0f ? 0.6 : 1.3);
}

void Autoplay::endOfTry(bool won) {
    UIcontrol& c = *UIcontrol::Obj;
    tryRecorded_ = true;
    MissionPlay& m = played_.back();
    m.won = won;
    m.kills = UIcontrol::Noofdinoskilled;
    m.headshots = UIcontrol::Noofheadshots;
    m.timeleft = c.Totaltime ? c.Totaltime->text : "";
    m.reward = number(c.Totalreward);
    m.cashAfter = Upgradepage::CheckCash();
    m.unlocked = services::Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1);
    if (won)
        m.how = "target reached";
    else if (c.Resumecount >= 5)
        m.how = "killed five times";
    else if (!lastOffer_.empty())
        m.how = lastOffer_ == "GET FULL TIME!" ? "time ran out" : "killed";
    else
        m.how = "mission failed";
    std::printf("autoplay: mission %d try %d: %s (%s), kills %d, reward %d, cash %d -> %d\n",
                m.mission, m.tries, won ? "won" : "lost", m.how.c_str(), m.kills, m.reward,
                m.cashBefore, m.cashAfter);
    std::fflush(stdout);
    // A mission lost five times ends the run: the next ones are not open.
    if (!won && m.tries >= kTries) finished_ = true;
    if (won && ++current_ > last_) finished_ = true;
}

}  // namespace tools

#include "tools/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "content/menu/GunTable.h"
#include "menus/Freegiftpopup.h"
#include "menus/Upgradepage.h"
#include "menus/Watchvideoupgradescript.h"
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
#include "tools/autoplay/Chaos.h"
#include "tools/autoplay/TutorialSteps.h"
#include "weapon/Gunhandling.h"
#include "weapon/genericShooter.h"
#include "weapon/raycastfire.h"

namespace tools {
namespace {

// Pages that can turn up over the plan (popups, side pages a random tap opened), and the button
// that puts each away, in the order they stack.
constexpr const char* kDismiss[] = {
    "Quitnobutton",         "Webviewstaybutton",   "Webviewclosebutton",
    "Rateclosebutton",      "Ratethankyoubutton",  "Shareclosebutton",
    "Moregamesclosebutton", "Menuadclosebutton",   "Coinsclaimclosebutton",
    "Legalclosebutton",     "Settingsclosebutton", "Claimrewardbutton",
    "Claimbutton",          "Nothanksbutton",      "Close",
    "Parkmenubutton"};

double now() {
    return engine::Engine::current().unscaledTimeExact();
}
bool shown(engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}
int number(const engine::Text* t) {
    return t ? std::atoi(t->text.c_str()) : 0;
}
bool organMission() {
    return UIcontrol::Brainshot || UIcontrol::Heartshot || UIcontrol::Lungshot;
}

/// The gun the armoury should end on: the hardest-hitting rifle the player owns or can pay
/// for (an infrared one for infrared missions: it carries the x-ray lens).
int goalGun() {
    Upgradepage* page = Upgradepage::Obj;
    if (!page) return -1;
    const auto& table = content::gunTable();
    const int cash = Upgradepage::CheckCash();
    const bool infrared = page->Isinfraredmission();
    int best = -1, bestDamage = -1;
    for (int g = 0; g < static_cast<int>(page->UpgradeWeapons.size()); ++g) {
        const auto& w = page->UpgradeWeapons[static_cast<std::size_t>(g)];
        if (g < static_cast<int>(table.size()) && table[static_cast<std::size_t>(g)].assault)
            continue;  // no lens, and a wide spread unscoped
        if (infrared && w.Weaponinfrared != Upgradepage::Weapons::Infrared::ENABLE) continue;
        bool owned = Upgradepage::IsGunOwned(g);
        int price = g < static_cast<int>(page->Bikescosts.size())
                        ? page->Bikescosts[static_cast<std::size_t>(g)]
                        : 1 << 30;
        if (!owned && price > cash) continue;
        if (w.Damage > bestDamage) {
            best = g;
            bestDamage = w.Damage;
        }
    }
    return best;
}

}  // namespace

Autoplay::Autoplay(engine::ScriptInputSource& input, int first, int last)
    : input_(input), current_(first), last_(last), aim_(input) {
    setOpening(1, TutorialSteps{});
}

Autoplay::~Autoplay() = default;

void Autoplay::setHumanPace(bool human) {
    human_ = human;
    aim_.setHumanPace(human);
}

void Autoplay::setChaos(double seconds, std::uint32_t seed) {
    chaos_ = seconds > 0.0 ? std::make_unique<Chaos>(input_, seconds, seed) : nullptr;
}

bool Autoplay::allWon() const {
    return !played_.empty() && played_.back().mission == last_ &&
           std::all_of(played_.begin(), played_.end(), [](const MissionPlay& m) { return m.won; });
}

bool Autoplay::tap(const std::string& name, double wait) {
    auto at = engine::Ui::onScreenCenter(name);
    if (!at) return false;
    input_.tap(*at, engine::ScriptInputSource::kNamedFinger);
    busyUntil_ = now() + wait;
    return true;
}

std::string Autoplay::pageKey() const {
    std::string scene = engine::Engine::current().scenes().activeScene().name();
    if (scene.rfind("Theme", 0) == 0 && UIcontrol::Obj) {
        // A mission is one page from its start to its result; its pages over play are others.
        UIcontrol& c = *UIcontrol::Obj;
        std::string key = scene + "#" + std::to_string(current_);
        if (shown(c.Freegiftpopup)) return key + "/gift";
        if (Watchvideoupgradescript::Obj && Watchvideoupgradescript::Obj->Popupopened)
            return key + "/offer";
        if (shown(c.Levelcompleteset)) return key + "/result";
        if (shown(c.Resumepageset)) return key + "/continue";
        return key;
    }
    std::string key = scene;
    for (const std::string& b : engine::Ui::interactableButtonsOnScreen()) key += "/" + b;
    return key;
}

void Autoplay::frame() {
    if (finished_) return;
    observe();
    if (finished_) return;
    if (chaos_ && chaos_->frame(pageKey())) {
        aim_.letGo();
        walk(false);
        return;
    }
    if (now() < busyUntil_) return;
    // An ad is over everything: a rewarded video is watched to its end (it closes itself), an
    // interstitial closed as soon as its button shows.
    if (engine::Ui::onScreenCenter("Forfeittext")) return;
    if (tap("Adclosebutton", 1.0)) return;
    if (inMission_) {
        mission();
        return;
    }
    aim_.letGo();
    walk(false);
    menus();
}

void Autoplay::observe() {
    // What ends a try is seen on the frame it happens, even while the bot waits or random
    // input has the controls (a page can run out under an ad; a random tap can leave a result).
    std::string scene = engine::Engine::current().scenes().activeScene().name();
    UIcontrol* c = UIcontrol::Obj;
    if (scene.rfind("Theme", 0) != 0 || !c) {
        inMission_ = false;
        offerUp_ = resultUp_ = false;
        return;
    }
    if (!inMission_) beginTry();
    bool offer = shown(c->Resumepageset), result = shown(c->Levelcompleteset);
    if (offer && c->Resumetyptext) lastOffer_ = c->Resumetyptext->text;
    if (offer && !offerUp_ && lastOffer_ == "GET FULL TIME!") ++timeOffers_;
    if (result && !resultUp_) {
        failedFromOffer_ = offerUp_;
        if (tryCounts_ && !tryRecorded_)
            endOfTry(c->Nextbuttontext && c->Nextbuttontext->text == "NEXT");
    }
    offerUp_ = offer;
    resultUp_ = result;
}

void Autoplay::menus() {
    if (tap("Acceptbutton", 1.4)) return;
    for (const char* name : kDismiss)
        if (tap(name, 1.2)) return;
    if (engine::Ui::onScreenCenter("Armourybackbutton")) {
        armoury();
        return;
    }
    armouryTaps_ = 0;
    bought_ = false;
    const std::string card = "Missionbutton" + std::to_string(current_);
    if (engine::SceneObject* o = engine::Ui::findByName(card)) {
        // Cards beyond the list's window come into view with a drag, as a finger scrolls it.
        glm::vec2 at = engine::Ui::screenCenter(*o);
        if (at.x < 120.0f || at.x > 1160.0f) {
            float by = std::clamp(640.0f - at.x, -600.0f, 600.0f);
            input_.drag(6, {640.0f - by * 0.5f, 360.0f}, {640.0f + by * 0.5f, 360.0f}, 12);
            busyUntil_ = now() + 0.8;
            return;
        }
        if (tap(card, 1.4)) return;
    }
    if (tap("Menuplaybutton", 1.4)) return;
    tap("Armouryhomebutton", 1.4);  // somewhere else: home first
}

void Autoplay::armoury() {
    // The armoury opens for the mission last chosen; another mission's armoury goes back.
    if (UIcontrol::Levelselected != current_) {
        tap("Armourybackbutton", 1.4);
        return;
    }
    const int shownGun = Upgradepage::Gunindexvalue;
    const int goal = goalGun();
    const bool owned = Upgradepage::IsGunOwned(shownGun);
    if (goal >= 0 && goal != shownGun && armouryTaps_ < 40) {
        ++armouryTaps_;
        tap(goal > shownGun ? "Nextgun" : "Previousgun", 0.4);
        return;
    }
    if (!owned) {
        if (!bought_ && goal == shownGun) {
            bought_ = true;
            tap("Buybutton", 0.8);
            return;
        }
        // Cannot have this one: step back towards guns that are owned.
        ++armouryTaps_;
        if (armouryTaps_ > 80) {
            tap("Armourybackbutton", 1.4);
            armouryTaps_ = 0;
            return;
        }
        tap("Previousgun", 0.4);
        return;
    }
    tap("Playbutton", 1.4);
}

void Autoplay::beginTry() {
    inMission_ = true;
    tryRecorded_ = false;
    offerUp_ = resultUp_ = false;
    // Random taps can open another mission: that one is left, not counted.
    tryCounts_ = UIcontrol::Levelselected == current_;
    if (!tryCounts_) return;
    lastOffer_.clear();
    failedFromOffer_ = false;
    timeOffers_ = 0;
    quarry_.reset();
    picker_.clear();
    unseenSince_ = -1.0;
    holdFrames_ = 0;
    tryStart_ = engine::Engine::current().timeExact();
    if (played_.empty() || played_.back().mission != current_) {
        MissionPlay m;
        m.mission = current_;
        played_.push_back(m);
    }
    MissionPlay& m = played_.back();
    m.cashBefore = Upgradepage::CheckCash();
    m.gun = Upgradepage::Gunindexvalue;
}

void Autoplay::mission() {
    UIcontrol& c = *UIcontrol::Obj;
    // The game manager's popups (rating, sharing, offers) go over everything of the mission.
    if (!shown(c.Resumepageset))
        for (const char* name : kDismiss)
            if (tap(name, 1.0)) return;
    // A gun offered for a video over the result: declined once its buttons are up, which goes
    // home as NEXT would (after the free gift, where one waited for the offer).
    if (Watchvideoupgradescript::Obj && Watchvideoupgradescript::Obj->Popupopened) {
        tap("Upgradeclosebutton", 1.0);
        return;
    }
    // The free gift goes over the result: take the middle pack, then wait for it to close.
    if (shown(c.Freegiftpopup)) {
        auto* gift = c.Freegiftpopup->getComponent<Freegiftpopup>();
        if (gift && gift->Checkbuttonnow) tap("Freegiftpack2", 1.0);
        return;
    }
    if (shown(c.Levelcompleteset)) {
        aim_.letGo();
        walk(false);
        tap("Nextbutton", 1.4);
        return;
    }
    if (!tryCounts_) {
        // Not the mission being played: home through the pause panel.
        aim_.letGo();
        walk(false);
        if (shown(c.Pauseset))
            tap("Homebutton", 1.4);
        else if (!shown(c.Resumepageset) || !tap("Nothanksbutton", 1.0))
            tap("Pausebutton", 0.5);
        return;
    }
    if (shown(c.Resumepageset)) {
        aim_.letGo();
        walk(false);
        // More time is there for the asking, but a mission that needs it a fourth time is lost
        // on time: the record should say so rather than the run go on for ever.
        if (lastOffer_ == "GET FULL TIME!" && timeOffers_ > kTimeVideos) {
            tap("Nothanksbutton", 1.0);
            return;
        }
        tap("Watchvideobutton", 2.0);
        return;
    }
    if (shown(c.Pauseset)) {
        tap("Resumebutton", 0.5);
        return;
    }
    if (shown(c.Leveltargetpopup) && tap("Objectiveclosebutton", 0.3)) return;
    if (shown(c.Infraredhelp) && tap("Infraredhelpclose", 0.3)) return;
    if (!shown(c.Allcontrols) || c.Levelfinishedstatus || UIcontrol::Dontrunupdatenow) {
        aim_.letGo();
        walk(false);
        return;
    }
    if (auto it = openings_.find(current_);
        it != openings_.end() && it->second && it->second(*this))
        return;
    hunt();
}

void Autoplay::hunt() {
    playercontroller* player = playercontroller::Obj;
    if (!player || !player->mycamera) return;
    const engine::Transform& cam = *player->mycamera;
    const glm::vec3 eye = cam.position();
    UIcontrol& c = *UIcontrol::Obj;
    if (holdFrames_ > 0) {
        --holdFrames_;
        return;
    }

    std::vector<Quarry> all = picker_.candidates(eye, cam.forward());
    const Quarry* pick = QuarryPicker::best(all, quarry_ ? &*quarry_ : nullptr);
    if (!pick) {
        quarry_.reset();
        aim_.letGo();
        walk(false);
        return;
    }
    const double t = now();
    if (!quarry_ || quarry_->dino != pick->dino || quarry_->flyer != pick->flyer) {
        quarrySince_ = t;
        markSince_ = -1.0;
    }
    quarry_ = *pick;
    const Quarry& q = *quarry_;
    if (human_ && t - quarrySince_ < 0.5) return;  // a player's reaction

    // Out of sight for a while: walk towards it, facing it, as a player with the keys would.
    if (q.visible)
        unseenSince_ = -1.0;
    else if (unseenSince_ < 0.0)
        unseenSince_ = t;
    walk(!q.visible && unseenSince_ >= 0.0 && t - unseenSince_ > 3.0 && q.distance > 15.0f);

    // Organs show only through the lens: switch it on once the view is near the target.
    if (organMission() && q.target && !c.Resetxrayfill && c.Xrayfillcountvar == 0 &&
        c.Xraylensbutton && c.Xraylensbutton->enabled() &&
        std::abs(aim_.error().x) + std::abs(aim_.error().y) < 25.0f && aim_.fingerDown()) {
        if (tap("Xraylensbutton", 0.0)) {
            holdFrames_ = 2;
            return;
        }
    }
    // The scope for far shots; back out for what is close.
    bool wantZoom = q.distance > 80.0f && !q.threat;
    if (wantZoom != UIcontrol::Enablezoom && t - lastZoomTap_ > 1.5 && aim_.fingerDown()) {
        lastZoomTap_ = t;
        if (tap("Zoombutton", 0.0)) {
            holdFrames_ = 2;
            return;
        }
    }

    if (!aim_.steer(q.point)) return;
    if (!q.ready || !q.visible) return;
    // Fire when the shot would land where it should and the view will not swing off it before
    // the gun goes off (the ease moves it 2 x frame time of its lag in a frame).
    glm::vec2 lag = aim_.lag();
    float swing = (std::abs(lag.x) + std::abs(lag.y)) * 2.0f * engine::Time::deltaTime();
    if (swing > 0.25f) return;
    Gunhandling* gun = player->Carriedgun();
    if (!gun || !gun->canfire || genericShooter::isreloading || gun->timefire > 1.0e-4f ||
        gun->currentammo <= 0)
        return;
    const engine::Transform* muzzle =
        raycastfire::_instance ? &raycastfire::_instance->transform() : &cam;
    if (!QuarryPicker::onTheMark(q, muzzle->position(), muzzle->forward())) {
        markSince_ = -1.0;
        return;
    }
    if (markSince_ < 0.0) markSince_ = t;
    if (human_ && t - markSince_ < 0.3) return;  // a player makes sure first
    fire();
    markSince_ = -1.0;
}

void Autoplay::fire() {
    if (auto at = engine::Ui::onScreenCenter("Firebutton")) {
        input_.tap(*at, engine::ScriptInputSource::kNamedFinger);
        holdFrames_ = 2;  // the view keeps still while the fire finger is down
    } else {
        input_.keyTap("F");
        holdFrames_ = 1;
    }
}

void Autoplay::walk(bool on) {
    playercontroller* player = playercontroller::Obj;
    glm::vec3 at = player ? player->transform().position() : glm::vec3(0.0f);
    if (on && !walking_) {
        input_.keyDown("W");
        walking_ = true;
        walkFrom_ = at;
        walkCheck_ = now();
    } else if (!on && walking_) {
        input_.keyUp("W");
        if (strafe_) input_.keyUp(strafe_ > 0 ? "D" : "A");
        strafe_ = 0;
        walking_ = false;
    } else if (on && now() - walkCheck_ > 1.5) {
        // Caught on something: side-step for a while, the other way each time.
        bool stuck = glm::length(at - walkFrom_) < 1.0f;
        if (strafe_) {
            input_.keyUp(strafe_ > 0 ? "D" : "A");
            strafe_ = 0;
        } else if (stuck) {
            strafe_ = (static_cast<int>(now()) % 2) ? 1 : -1;
            input_.keyDown(strafe_ > 0 ? "D" : "A");
        }
        walkFrom_ = at;
        walkCheck_ = now();
    }
}

void Autoplay::endOfTry(bool won) {
    UIcontrol& c = *UIcontrol::Obj;
    tryRecorded_ = true;
    // Only a try that ends in a result counts (random input may have taken the player home);
    // the pages of the next one get their random seconds again.
    if (chaos_) chaos_->newTry();
    MissionPlay& m = played_.back();
    ++m.tries;
    m.won = won;
    m.kills = UIcontrol::Noofdinoskilled;
    m.headshots = UIcontrol::Noofheadshots;
    m.timeleft = c.Totaltime ? c.Totaltime->text : "";
    m.reward = number(c.Totalreward);
    m.cashAfter = Upgradepage::CheckCash();
    m.unlocked = services::Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1);
    m.shots = Gunhandling::Shotsfired;  // counted per mission
    m.seconds = engine::Engine::current().timeExact() - tryStart_;
    // What ended it: the result follows the continue page at once when the page ran out.
    const bool pageRanOut = failedFromOffer_;
    if (won)
        m.how = "target reached";
    else if (c.Resumecount >= 5)
        m.how = "killed five times";
    else if (pageRanOut)
        m.how = lastOffer_ == "GET FULL TIME!" ? "time ran out" : "killed";
    else if (shown(c.Chopperalertmessageobj))
        m.how = "animal to protect killed";
    else if (UIcontrol::Noofdinoskilled >= UIcontrol::Leveltarget)
        m.how = "objective missed";
    else if (UIcontrol::Noofdinosalive <= 0)
        m.how = "nothing left to hunt";
    else
        m.how = "mission failed";
    std::printf(
        "autoplay: mission %d try %d: %s (%s), kills %d, shots %d, %.0f s, reward %d, cash %d -> "
        "%d\n",
        m.mission, m.tries, won ? "won" : "lost", m.how.c_str(), m.kills, m.shots, m.seconds,
        m.reward, m.cashBefore, m.cashAfter);
    std::fflush(stdout);
    // A mission lost five times ends the run: the next ones are not open.
    if (!won && m.tries >= kTries) finished_ = true;
    if (won && ++current_ > last_) finished_ = true;
}

}  // namespace tools

/*
 * Feeds seeded random taps, drags, keys and mouse moves into the script input while a page is new,
 * and separately checks the saved progress for impossible values. frame() decides from the page's
 * name and the clock whether the moment is random; if so act() either changes what is already held
 * or starts something new. What is held down is state shared by act(), holdKey() and letGo(), and
 * it is lifted as soon as the random time is over, before the plan gets the controls back.
 */
#include "tools/autoplay/Chaos.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "menus/Upgradepage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/ScriptInputSource.h"
#include "platform/engine/ui/Ui.h"
#include "platform/services/Prefs.h"

namespace tools {
namespace {

// Buttons a random tap leaves alone: quitting ends the run it is testing.
constexpr std::array<std::string_view, 3> kSpared{"Quityesbutton", "Exitbutton",
                                                  "Webviewleavebutton"};
// Every key a page, a mission or the dino park reads.
constexpr std::array<const char*, 24> kKeys{
    "W", "A",      "S", "D",           "F", "Z", "C", "X", "N", "Q", "Space", "Escape",
    "I", "Return", "V", "LeftControl", "E", "1", "2", "3", "4", "5", "6",     "LeftShift"};

// Unscaled time, so slowing or pausing the game does not stretch the random seconds.
double now() {
    return engine::Engine::current().unscaledTimeExact();
}

}  // namespace

Chaos::Chaos(engine::ScriptInputSource& input, double seconds, std::uint32_t seed)
    : input_(input), seconds_(seconds), random_(seed) {}

bool Chaos::frame(const std::string& page) {
    if (seconds_ <= 0.0) return false;
    // The clock starts only when the page changes. With 5 seconds, a page opened at 12.0 stays
    // random until just before 17.0; going from A to B and back to A finds A in seen_, and -1
    // switches it off.
    if (page != page_) {
        page_ = page;
        pageSince_ = now();
        if (!seen_.insert(page).second) pageSince_ = -1.0;  // had its chaos in this try
    }
    bool active = pageSince_ >= 0.0 && now() - pageSince_ < seconds_;
    if (!active) {
        // Runs on every quiet frame and does nothing once all is lifted. Without it a key or
        // finger held by the last random action would stay down under the plan.
        letGo();
        return false;
    }
    act();
    return true;
}

void Chaos::act() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // One frame in five acts, so twelve a second holds at 60 frames a second.
    if (unit(random_) > 0.2f) return;  // about twelve actions a second
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    auto anywhere = [&] { return glm::vec2(unit(random_) * w, unit(random_) * h); };
    // Nothing new starts while something is held, so a finger, a mouse button and keys are never
    // held together.
    if (heldFinger_ >= 0 || !heldKeys_.empty() || heldMouse_ >= 0) {
        // What is held is moved a little or let go: the mouse turns the park's head while its
        // right button is down, and two held keys make Shift + W.
        if (heldMouse_ >= 0 && unit(random_) < 0.5f) {
            input_.mouseMove((unit(random_) - 0.5f) * 80.0f, (unit(random_) - 0.5f) * 80.0f);
            return;
        }
        // Only a single held key can gain a partner, so two is the limit.
        if (heldKeys_.size() == 1 && unit(random_) < 0.3f) {
            holdKey();
            return;
        }
        letGo();
        return;
    }
    float roll = unit(random_);
    if (roll < 0.4f) {
        std::vector<std::string> names = engine::Ui::interactableButtonsOnScreen();
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const std::string& n) {
                                       return std::find(kSpared.begin(), kSpared.end(), n) !=
                                              kSpared.end();
                                   }),
                    names.end());
        // An empty list must not reach the draw below: size() - 1 would wrap round to a huge
        // index.
        if (!names.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
            if (auto at = engine::Ui::onScreenCenter(names[pick(random_)]))
                input_.tap(*at, engine::ScriptInputSource::kNamedFinger);
        }
    } else if (roll < 0.6f) {
        input_.tap(anywhere(), 3);
    } else if (roll < 0.8f) {
        std::uniform_int_distribution<int> frames(2, 20);
        input_.drag(4, anywhere(), anywhere(), frames(random_));
    } else if (roll < 0.9f) {
        // A finger that stays down for a while, as on the joystick.
        input_.press(5, anywhere());
        heldFinger_ = 5;
    } else if (roll < 0.93f) {
        std::uniform_int_distribution<int> button(0, 1);
        heldMouse_ = button(random_);
        // The pointer moves first so that the button goes down at the new place.
        input_.mouseMoveTo(anywhere());
        input_.mouseDown(heldMouse_);
    } else if (roll < 0.96f) {
        holdKey();
    } else {
        input_.keyTap(randomKey());
    }
}

const char* Chaos::randomKey() {
    std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
    return kKeys[pick(random_)];
}

void Chaos::holdKey() {
    const char* key = randomKey();
    // Compares addresses, not text, which works because each held key is a pointer taken from
    // kKeys.
    if (std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end()) return;
    input_.keyDown(key);
    heldKeys_.push_back(key);
}

void Chaos::letGo() {
    if (heldFinger_ >= 0) input_.release(heldFinger_);
    heldFinger_ = -1;
    for (const char* key : heldKeys_) input_.keyUp(key);
    heldKeys_.clear();
    if (heldMouse_ >= 0) input_.mouseUp(heldMouse_);
    heldMouse_ = -1;
}

std::vector<std::string> storeProblems() {
    using services::Prefs;
    std::vector<std::string> problems;
    int cash = Prefs::GetInt(Upgradepage::Totalcash, 0);
    if (cash < 0) problems.push_back("\"Totalcash\" is " + std::to_string(cash));
    std::string guns = Prefs::GetString(Upgradepage::Gunsunlocked, Upgradepage::kFirstRunGuns);
    // Both the length and the characters are checked, as a string of the right length may still
    // hold something other than 0 and 1.
    if (guns.size() != static_cast<std::size_t>(Upgradepage::kGunCount) ||
        guns.find_first_not_of("01") != std::string::npos)
        problems.push_back("\"Gunsunlocked\" is \"" + guns + "\"");
    int unlocked = Prefs::GetInt(Upgradepage::Totalmissionsunlocked, 1);
    if (unlocked < 1 || unlocked > 31)
        problems.push_back("\"Totalmissionsunlocked\" is " + std::to_string(unlocked));
    return problems;
}

}  // namespace tools

#pragma once
#include <memory>

namespace engine {
struct Image;
}

namespace content {

/// Generated pictures of the menu scene, made once per process.
struct MenuArt {
    /// The main menu's background: a lost-world sunset with volcano, ferns and a long-neck.
    static std::shared_ptr<const engine::Image> menuBackground();
    /// Mission selection's background: a moonlit jungle valley.
    static std::shared_ptr<const engine::Image> missionsBackground();
    /// The armoury's background: brushed dark steel (hidden behind the turntable's view).
    static std::shared_ptr<const engine::Image> armouryBackground();
    /// The wall behind the armoury's turntable: a soft pool of light fading to dark steel.
    static std::shared_ptr<const engine::Image> spotlight();
    /// The animated layer over the background: soft white light motes, tinted per page.
    static std::shared_ptr<const engine::Image> lightMotes();
    /// A white rounded outline a little larger than a mission card, tinted where it is shown.
    static std::shared_ptr<const engine::Image> focusRing();
};

}  // namespace content

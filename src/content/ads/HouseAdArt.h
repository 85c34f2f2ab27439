#pragma once
#include <memory>
#include <string>

namespace engine {
struct Image;
}

namespace content {

struct GunDef;
struct ThemeDef;

/// One house ad: the game advertising itself on the ad screen.
struct HouseAdCard {
    std::string headline;
    std::string body;
    std::string tag;  // a short call to action
    std::shared_ptr<const engine::Image> picture;
};

/// The `n`-th house card of the run: the game's themes and the guns of its armoury in turn.
HouseAdCard houseAdCard(int n);

/// A painted view of a theme's land from its palette: sky, sun, ridges, trees and a herd.
std::shared_ptr<const engine::Image> themeAdPicture(const ThemeDef& theme);
/// A side view of a gun of the armoury under a spotlight, drawn from its table entry.
std::shared_ptr<const engine::Image> gunAdPicture(const GunDef& gun);

}  // namespace content

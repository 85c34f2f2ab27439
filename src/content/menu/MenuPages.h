#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "content/menu/PageMotion.h"
#include "content/theme/HudStyle.h"
#include "menus/Keybutton.h"
#include "platform/engine/ui/Ui.h"

namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

class Upgradepage;

// The pieces of the menu scene, built by MenuScene.cpp in drawing order.
namespace content::menu {

/// Colours of the menu pages, on top of the game's shared HUD style.
inline constexpr glm::vec4 kMenuColor{1.0f, 0.70f, 0.40f, 0.55f};      // light motes on the menu
inline constexpr glm::vec4 kMissionsColor{0.55f, 1.0f, 0.90f, 0.35f};  // on mission selection
inline constexpr glm::vec4 kArmouryColor{0.60f, 0.80f, 1.0f, 0.18f};   // over the turntable view
inline constexpr int kTurntableLayer = 8;
inline constexpr glm::vec4 kOpaquePanel = HudStyle::kPanelSolid;

/// A page's root: stretched over the canvas, with the page animator and its motion; the page
/// component goes on it afterwards.
engine::SceneObject& pageRoot(engine::SceneObject& canvas, const std::string& name,
                              PageMotion::Style style = PageMotion::Style::Slide);
/// A rounded chip with a coin and the balance; returns the balance text.
engine::Text& cashChip(engine::SceneObject& parent, const std::string& name,
                       const engine::UiPlacement& place);
/// Makes `button` the one a key presses on its page (Escape, Enter, the arrows).
void markKey(engine::SceneObject& button, Keybutton::Role role);
/// A page title across the top.
void pageTitle(engine::SceneObject& page, const std::string& title);

void buildMissionsPage(engine::SceneObject& canvas);
/// The armoury page on the canvas and its turntable set in the 3D scene.
Upgradepage& buildArmouryPage(engine::Scene& scene, engine::SceneObject& canvas);
void buildSettingsPanel(engine::SceneObject& canvas);

}  // namespace content::menu

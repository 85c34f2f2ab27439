#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

/// Seconds a page takes to come in and to go out.
inline constexpr float kPageEnterSeconds = 0.35f;
inline constexpr float kPageLeaveSeconds = 0.4f;

/// Every menu page: "Shown" by default; trigger "Setin" plays "Enter" then "Shown", trigger
/// "Setout" plays "Leave" and holds its end until the page is switched off.
std::shared_ptr<const engine::AnimatorController> pageController();
/// The animated background layer: one slow looping "Drift".
std::shared_ptr<const engine::AnimatorController> backdropController();
/// The armoury turntable: a slow looping "Idle"; trigger "Rotateonce" plays one quick turn.
std::shared_ptr<const engine::AnimatorController> turntableController();

}  // namespace content

#pragma once
#include <memory>
#include <vector>

#include "content/dinosaurs/DinoTables.h"
#include "platform/engine/animation/ProceduralPose.h"

namespace engine {
class AnimatorController;
}

namespace content {

/// The state machine of `s` (made once per species): ground species have the triggers
/// Idle1-3, Move1-2, Run1-2, Attack1-2, Hurt and Dead1-2, each leading from any state to the
/// state of the same name; flyers have "Move", "Run" and "Die". Attack states strike by
/// calling "Applydamagetoplayer" and "ApplydamagetoTargetanimal" at mid-swing.
std::shared_ptr<const engine::AnimatorController> dinoController(const SpeciesDef& s);

/// The procedural motions of every state of `s`, for a ProceduralPose on the animal's top
/// object (bone paths start with the species name).
std::vector<engine::StatePose> dinoPoses(const SpeciesDef& s);

}  // namespace content

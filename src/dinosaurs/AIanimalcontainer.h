#pragma once
#include <vector>

#include "platform/engine/core/Engine.h"

/// The catalogue of dinosaur templates shared by every spawn point: entry i builds species i
/// (in CreateAI::AItype order).
class AIanimalcontainer {
  public:
    std::vector<engine::Prefab> AllDinos;
};

#pragma once
#include <functional>

namespace engine {
class Behaviour;
}

/// For the single-action buttons (follow, share, achievements, leaderboard): makes a click
/// of the button on `owner`'s object run `action` for as long as `owner` lives. Logs and
/// does nothing when that object has no button.
void Attachclick(engine::Behaviour& owner, std::function<void()> action);

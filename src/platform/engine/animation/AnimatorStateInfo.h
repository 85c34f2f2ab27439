#pragma once
#include <string_view>

namespace engine {

/// A snapshot of one layer's state, as Animator::getCurrentStateInfo returns it. The texts view
/// the controller's data: keep the info only while the controller lives.
struct AnimatorStateInfo {
    std::string_view name;  // empty when there is no such state (e.g. no transition)
    std::string_view layerName;
    std::string_view tag;
    /// One per loop, growing past 1 (2.3 is 30 % into the third loop); non-looping states
    /// keep growing too while they hold their last pose.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds per loop at speed 1
    float speed = 0.0f;   // the state's own speed times its multiplier parameter
    bool loop = false;

    bool valid() const { return !name.empty(); }
    /// True for the state's name, or "<layer name>.<state name>".
    bool isName(std::string_view n) const {
        if (name.empty()) return false;
        if (n == name) return true;
        return n.size() == layerName.size() + 1 + name.size() && n.starts_with(layerName) &&
               n[layerName.size()] == '.' && n.ends_with(name);
    }
    bool isTag(std::string_view t) const { return !name.empty() && t == tag; }
};

}  // namespace engine

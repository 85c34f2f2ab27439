#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/tween/TweenOptions.h"

namespace engine {

class AlphaTarget;

/// Runs every tween, once per frame after the behaviours' update. Game code uses the Tween
/// facade; this is its engine half.
///
/// Rules, after iTween: a "to" tween takes its start value when it starts (after its delay);
/// a "from" tween puts the object at the given value at once and runs back to where it was.
/// A tween that starts ends the running tweens of the same property (position, scale, alpha)
/// on the same object. Tweens of a destroyed object stop quietly. When a tweened object is
/// found inactive, its tweens finish at once: non-looping ones jump to their end value and
/// call onComplete, looping ones stop where they are. So a popup closed halfway through its
/// entrance reopens from its proper resting place, never from a half-run value.
class TweenSystem : public EngineSystem {
  public:
    enum class Property { Position, Scale, Alpha, Value };

    ~TweenSystem() override;
    int order() const override { return SystemOrder::Tweens; }
    /// `deltaTime` is the frame's scaled time in seconds; real-time tweens read real time.
    void update(float deltaTime) override;
    void objectDestroyed(SceneObject& object) override;

    /// Starts a position or scale tween toward `target`, or (`fromMode`) from `target` back to
    /// the current value.
    TweenId startVector(SceneObject& object, Property property, const glm::vec3& target,
                        bool fromMode, const TweenOptions& options);
    /// Starts an alpha fade of the object's AlphaTarget components toward `alpha` (0..1), or
    /// from it back to each one's current alpha.
    TweenId startAlpha(SceneObject& object, float alpha, bool fromMode,
                       const TweenOptions& options);
    /// Calls `apply` with a value eased from `from` to `to`; `owner` (may be null) bounds its life.
    TweenId startValue(SceneObject* owner, float from, float to, const TweenOptions& options,
                       std::function<void(float)> apply);

    /// Ends every tween of `object` where it stands, without onComplete.
    void cancel(const SceneObject& object);
    void cancel(TweenId id);
    /// Whether a tween of `object` runs or waits for its delay.
    bool isTweening(const SceneObject& object) const;
    bool isRunning(TweenId id) const;
    /// Whether any tween runs or waits.
    bool anyRunning() const;

  private:
    struct AlphaChannel {
        AlphaTarget* target;
        SceneObject* owner;  // object of the target's component
        float from, to;
    };
    struct Record {
        TweenId id = 0;
        SceneObject* object = nullptr;  // null only for free value tweens
        Property property = Property::Value;
        TweenOptions options;
        bool fromMode = false;
        glm::vec3 from{0.0f}, to{0.0f};
        float alphaGoal = 0.0f;
        std::vector<AlphaChannel> alphas;
        std::function<void(float)> apply;
        float delayLeft = 0.0f, elapsed = 0.0f;
        bool started = false, dead = false;
    };

    Record& add(std::unique_ptr<Record> record);
    void start(Record& r);
    void applyAt(Record& r, float eased);
    void applyEnd(Record& r);
    glm::vec3 current(const Record& r) const;
    std::vector<AlphaChannel> alphaTargets(SceneObject& object, bool includeChildren) const;
    void finishInactive(Record& r);
    void complete(Record& r);
    void compact();

    std::vector<std::unique_ptr<Record>> records_;  // stable addresses: callbacks add tweens
    TweenId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine

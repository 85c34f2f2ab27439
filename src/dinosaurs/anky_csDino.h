#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class RigidBody;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// The ankylosaur's body controller: moves the body from the names of the animation states
/// that play (the clips carry no motion), bends spine, neck, head and tail toward the turn and
/// look angles, keeps the body on the ground and tilted with the slope, slows the animation in
/// water and, unless `AI`, drives the animation state machine from keyboard and mouse.
///
/// Amounts the model was tuned with are per frame at 60 frames per second; they are scaled by
/// the frame time so the animal walks as far per second at 30, 60 or 144 Hz.
class anky_csDino : public engine::Behaviour {
    PRIMAL_COMPONENT(anky_csDino)
  public:
    enum class skinselect { SkinA = 0, SkinB = 1, SkinC = 2 };
    enum class eyesselect { Type0 = 0, Type15 = 15 };
    enum class lodselect { Auto = -1, Lod_0 = 0, Lod_1 = 1, Lod_2 = 2 };

    engine::Ref<engine::Transform> Spine0, Spine1, Spine2;
    engine::Ref<engine::Transform> Neck0, Neck1, Neck2, Neck3;
    engine::Ref<engine::Transform> Head;
    engine::Ref<engine::Transform> Jaw;  // never looked up
    engine::Ref<engine::Transform> Tail0, Tail1, Tail2, Tail3, Tail4, Tail5;

    float spineYaw = 0.0f;    // look yaw, degrees, [-25, 25]
    float spinePitch = 0.0f;  // look pitch, degrees, [-10, 15]
    float spineRoll = 0.0f;
    float balance = 0.0f;    // lean into turns, degrees
    float ang = 0.0f;        // turn rate, degrees per 60 Hz frame
    float velZ = 0.0f;       // movement per 60 Hz frame before scaling
    float animcount = 0.0f;  // frame (0..30) within the current clip cycle
    bool reset = false;      // "Anky|EatC" plays: no mouse look
    bool soundplayed = false;
    bool onwater = false;
    bool isdead = false;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> source;
    std::vector<engine::Ref<engine::Component>> rend;  // renderers of the children; unused
    engine::Ref<engine::RigidBody> rg;
    float Health = 100.0f;
    float scale = 0.25f;
    skinselect BodySkin = skinselect::SkinA;
    eyesselect EyesSkin = eyesselect::Type0;
    lodselect LodLevel = lodselect::Auto;
    std::string infos;
    bool AI = false;  // true: no input is read

    /// Physics layer the ground ray looks for (mask 256).
    static constexpr int kGroundLayer = 8;

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// True while `state` is the current state or the one being blended in, on layer 0.
    bool playing(std::string_view state) const;

  private:
    float frames() const;  // this frame's length in 60 Hz frames
    void readInput();
    void forward();
    void move(float along);
    void countFrames();
    void bend();
    void physics();
    void followGround();
};

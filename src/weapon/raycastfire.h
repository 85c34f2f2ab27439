#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Physics.h"

namespace engine {
class Camera;
class UiImage;
}  // namespace engine
class Poolmanager;
class UIcontrol;

/// Resolves a shot from the gun's ray origin: a straight ray decides what was hit, and the
/// hit object's tag what happens. The same ray each frame colours the crosshair.
class raycastfire : public engine::Behaviour {
    PRIMAL_COMPONENT(raycastfire)
  public:
    static void bindMethods(engine::MethodTable& t);

    static raycastfire* _instance;
    static bool IsShooting;  // from a shot until 1.5 s of play time later

    static constexpr float kRange = 1000.0f;
    static constexpr int kNoDamageLayer = 10;
    static constexpr int kIgnoredLayer = 31;

    int Damagevalue = 10;
    int projectilecount = 1;
    float inaccuracy = 0.1f;  // only for the debug ray; shots fly straight
    std::uint32_t layerMask = engine::LayerMask::allBut(kIgnoredLayer);
    std::optional<engine::RaycastHit> hit;
    engine::Ref<engine::UiImage> Crosshairimg;
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Camera> Weakpointcamera;
    float timeval = 0.0f;
    float Maxtimeval = 0.0f;
    engine::Ref<Poolmanager> _poolmanagerref;
    engine::Ref<UIcontrol> _UIcontrolref;

    /// The message the weapon sends per bullet.
    void fire();
    void firebullet();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};

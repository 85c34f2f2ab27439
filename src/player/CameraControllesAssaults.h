#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {
class Camera;
class GraphicRaycaster;
}  // namespace engine

/// The touch look on the player's main camera: dragging anywhere that is not the joystick or
/// the zoom slider turns the view, faster with the sensitivity step and the field of view.
class Tutorial;

class CameraControllesAssaults : public engine::Behaviour {
    PRIMAL_COMPONENT(CameraControllesAssaults)
  public:
    static void bindMethods(engine::MethodTable& t);

    static CameraControllesAssaults* myScript;
    static float _targetFieldOfView;  // degrees; the weapon writes it every frame
    static float speed;               // degrees per second of field-of-view easing

    static constexpr int Sensitivityvalues[11] = {200, 300, 500, 600,  700, 800,
                                                  850, 900, 950, 1000, 1050};

    float rotationX = 0.0f;  // yaw target, degrees; never wrapped
    float rotationY = 0.0f;  // pitch target, degrees, + looks up
    float _minYAngle = -35.0f;
    float _maxYAngle = 30.0f;
    glm::vec3 FinalRotWithLerp{0.0f};
    float extraXVal = 0.0f;
    float extraYVal = 0.0f;
    glm::vec2 touchDeltaPosition{0.0f};
    glm::vec2 touchDeltaPercentage{0.0f};
    float screenSize = 0.0f;
    int Ignorevalue = -1;
    bool Ignorenow = false;
    bool zoomMode = false;

    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::GraphicRaycaster> _Raycaster;  // the level canvas's; may be null
    engine::Ref<Tutorial> _Tutorialref;                // mission 1's lesson, or none
    glm::vec2 Firstposition{0.0f};                     // where the tutorial's drag began, pixels
    glm::vec2 checkmagnitude{0.0f};                    // how far it has gone, pixels

    void SetFieldOfView();
    void ZoomCamera();
    void ExtraZoom() {}

    void awake() override;
    void start() override;
    void update() override;

  private:
    bool overIgnoredControl(glm::vec2 screenPoint);
    engine::PointerEventData _pointereventdata;
    std::vector<engine::RaycastResult> hits_;  // reused for every query
};

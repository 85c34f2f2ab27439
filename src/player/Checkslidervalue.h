#pragma once
#include "platform/engine/core/Component.h"

namespace engine {
class Slider;
}

/// Binds the look sensitivity slider to the stored "Sensitivityvalue" and publishes the
/// chosen step for the touch look.
class Checkslidervalue : public engine::Behaviour {
    PRIMAL_COMPONENT(Checkslidervalue)
  public:
    static void bindMethods(engine::MethodTable& t);

    /// The selected step: an index into the look's 11-entry sensitivity table, always 0..10.
    static int Sensitivityvalue;

    static constexpr int kMinStep = 0;
    static constexpr int kMaxStep = 10;

    engine::Ref<engine::Slider>
        _Slidervalue;  // whole steps 0..10; its changes call CheckSlidervaluefunc

    /// The stored step, brought into 0..10 (a damaged or hand-edited save may hold anything).
    static int Storedvalue();

    void CheckSlidervaluefunc();

    void awake() override;
    void onEnable() override;
};

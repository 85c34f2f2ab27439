/*
 * Pins down the easing curves in two ways: sampled values against reference numbers, and the rules
 * that hold for every curve listed here, namely starting at 0, ending at 1 and clamping time
 * outside 0..1.
 */
#include <gtest/gtest.h>

#include "platform/engine/tween/Easing.h"

using engine::EaseType;
using engine::Easing;

namespace {

// Values of the published curves (Penner's equations; iTween's spring).
TEST(Easing, CurvesMatchTheirReferenceValues) {
    // Two rows worked by hand: EaseOutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and EaseOutExpo at
    // 0.5 is 1 - 2^-5 = 0.96875. Values above 1 are right for EaseOutBack and Spring, which
    // overshoot before they settle.
    struct Case {
        EaseType type;
        float t, expected;
    } cases[] = {
        {EaseType::Linear, 0.3f, 0.3f},
        {EaseType::EaseOutQuad, 0.5f, 0.75f},
        {EaseType::EaseOutQuad, 0.25f, 0.4375f},
        {EaseType::EaseInOutSine, 0.25f, 0.1464466f},
        {EaseType::EaseInOutSine, 0.5f, 0.5f},
        {EaseType::EaseOutExpo, 0.1f, 0.5f},
        {EaseType::EaseOutExpo, 0.5f, 0.96875f},
        {EaseType::EaseOutBack, 0.25f, 0.8174097f},
        {EaseType::EaseOutBack, 0.5f, 1.0876975f},
        {EaseType::EaseOutBack, 0.75f, 1.0641366f},
        {EaseType::EaseOutBounce, 0.2f, 0.3025f},
        {EaseType::EaseOutBounce, 0.5f, 0.765625f},
        {EaseType::EaseOutBounce, 0.8f, 0.94f},
        {EaseType::EaseOutBounce, 0.95f, 0.98453125f},
        {EaseType::Spring, 0.25f, 0.6633367f},
        {EaseType::Spring, 0.5f, 1.0510158f},
        {EaseType::Spring, 0.75f, 0.9863451f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " t " << c.t);
        EXPECT_NEAR(Easing::evaluate(c.type, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    for (EaseType type :
         {EaseType::Linear, EaseType::Spring, EaseType::EaseOutBack, EaseType::EaseOutBounce,
          EaseType::EaseInOutSine, EaseType::EaseOutQuad, EaseType::EaseOutExpo}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(Easing::evaluate(type, 0.0f), 0.0f, 1e-6f);
        // EaseOutExpo's plain formula gives only 1 - 2^-10, about 0.999, at the end, so its last
        // value has to be set exactly.
        EXPECT_NEAR(Easing::evaluate(type, 1.0f), 1.0f, 1e-6f);
        EXPECT_EQ(Easing::evaluate(type, -0.5f), Easing::evaluate(type, 0.0f));
        EXPECT_EQ(Easing::evaluate(type, 1.5f), Easing::evaluate(type, 1.0f));
    }
}

}  // namespace

/*
 * Samples the easing curves through Evaluate, which maps a curve and a progress value to an eased
 * value. One test checks the end points and clamping for every listed curve, the other checks
 * known values and overshoot for a few.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

// Kept by hand: a curve added to the enum is covered by the end-point test only once it is listed
// here.
constexpr Ease AllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    for (const Ease ease : AllEases) {
        // The tolerance admits a curve that is off by 2^-10, about 0.00098, at its ends. The
        // streamed number identifies the failing curve.
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-3) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-3) << static_cast<int>(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, -2), Evaluate(ease, 0)) << static_cast<int>(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 3), Evaluate(ease, 1)) << static_cast<int>(ease);
    }
}

TEST(Ease, MidpointsFollowTheirCurves) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25F, 0.25F},   {Ease::InQuad, 0.5F, 0.25F},   {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InCubic, 0.5F, 0.125F},  {Ease::OutCubic, 0.5F, 0.875F}, {Ease::InOutQuad, 0.25F, 0.125F},
        {Ease::OutBounce, 0.5F, 0.765625F},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease);
    // Back curves overshoot: out-back passes 1 before settling, in-back dips below 0 first.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1.0F);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3F), 0.0F);
}

} // namespace

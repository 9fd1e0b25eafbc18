/*
 * Checks AnimationCurve against values worked out by hand: a table of curve, time and result for
 * evaluation, then the order of added keys and a stepped segment.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::animation::AnimationCurve;
using engine::animation::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEndValuesOutside) {
    const auto ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    const auto line = AnimationCurve::Linear(0, 0, 2, 4);
    // Both ends at 0 with slopes 2 and -2: a bump, worked out by hand (keys given out of order).
    const AnimationCurve bump({{1, 0, -2, 0}, {0, 0, 0, 2}});
    struct Case {
        const AnimationCurve& Curve;
        float Time;
        float Expected;
    };
    // At 1.5 the ease is a quarter of the way: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, so 10 + 10 *
    // 0.15625 = 11.5625.
    const Case cases[] = {
        {ease, 0, 10},    {ease, 1, 10},     {ease, 2, 15},    {ease, 1.5F, 11.5625F}, {ease, 3, 20}, {ease, 9, 20},
        {line, 0.5F, 1},  {line, 1.5F, 3},   {line, -1, 0},    {bump, 0.5F, 0.5F},     {bump, 0.25F, 0.375F},
        {AnimationCurve(), 3, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.Curve.Evaluate(c.Time), c.Expected, 1e-4F) << c.Time;
}

TEST(AnimationCurve, KeysStayInTimeOrderAndAnInfiniteTangentSteps) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 5), 0);
    // AddKey returns the key's place in time order, so time 0 goes in front of the key at 2.
    EXPECT_EQ(curve.AddKey(0, 1), 0);
    EXPECT_EQ(curve.AddKey(1, 3), 1);
    ASSERT_EQ(curve.GetKeys().size(), 3u);
    EXPECT_EQ(curve.GetKeys()[2].Time, 2);

    const float step = std::numeric_limits<float>::infinity();
    // The infinite outgoing tangent of the first key holds its value 1 right up to the second key.
    const AnimationCurve stairs({{0, 1, 0, step}, {1, 2, 0, 0}});
    EXPECT_EQ(stairs.Evaluate(0.99F), 1);
    EXPECT_EQ(stairs.Evaluate(1), 2);
}

} // namespace

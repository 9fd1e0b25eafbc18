#include "Core/UI/Services/UIFigureCounterService.h"

#include "game/Core/UI/RunHudTesting.h"

#include <gtest/gtest.h>

namespace {

using Core::UI::Services::UIFigureCounterService;
using engine::animation::AnimationCurve;

// The flight runs on the line from start to end and is pulled on x towards the centre by the curve.
TEST(UIFigureCounterService, TheFlightFollowsItsLineAndBendsTowardsTheCentreByTheCurve) {
    const glm::vec3 start{100, 200, 0};
    const glm::vec3 end{500, 1000, 0};
    const float centreX = 360;
    const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const auto none = AnimationCurve::Linear(0, 0, 1, 0);
    const AnimationCurve bump({{0, 0, 0, 0}, {0.5F, 1, 0, 0}, {1, 0, 0, 0}});
    struct Case {
        const char* What;
        const AnimationCurve& Curve;
        float T;
        glm::vec3 At;
    };
    for (const Case& c : {Case{"start", ease, 0, start}, Case{"no pull", none, 0.5F, {300, 600, 0}},
                          Case{"full pull at the end", ease, 1, {centreX, 1000, 0}},
                          Case{"half way on a bump", bump, 0.5F, {centreX, 600, 0}},
                          Case{"past the end stays on it", none, 1.5F, end},
                          Case{"pull held past the end", ease, 2, {centreX, 1000, 0}}}) {
        const glm::vec3 at = UIFigureCounterService::FlightPosition(start, end, centreX, c.Curve, c.T);
        EXPECT_NEAR(at.x, c.At.x, 1e-3F) << c.What;
        EXPECT_NEAR(at.y, c.At.y, 1e-3F) << c.What;
    }
}

// The shipped bar's block counter flies to the board as the board opens and home as it closes;
// once the bar is gone there is no flight.
TEST(UIFigureCounterService, TheBlockCounterFliesToTheBoardAndBackAndNotWithoutItsBar) {
    testing_hud::RunHudScene run("block-counter");
    run.Start();
    auto& service = run.Resolve<UIFigureCounterService>();
    // The bar sets itself up in the first pass; the service finds its counter the tick after.
    run.Step();
    ASSERT_TRUE(service.HasCounter());
    run.ToBoard();
    EXPECT_TRUE(service.IsFlying());
    run.Step(120);
    EXPECT_FALSE(service.IsFlying());
    run.Move<Core::CoreStateMachines::QuadrelState, Core::CoreStateMachines::QuadrelRewardsState>();
    EXPECT_TRUE(service.IsFlying());
    run.Step(120);
    EXPECT_FALSE(service.IsFlying());

    run.Hud().GetInventoryCountersHud()->GetObject().Destroy();
    run.Step();
    EXPECT_FALSE(service.HasCounter());
    service.MoveToQuadrel();
    run.Step();
    EXPECT_FALSE(service.IsFlying());
}

} // namespace

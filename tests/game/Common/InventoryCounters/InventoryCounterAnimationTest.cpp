/*
 * Checks an animation that slides an inventory counter in while the counter is busy with a reward
 * and out again after. The move vector alone decides which edge the rectangle is anchored to and
 * how far out of place it rests. The rectangle and the counter are added to the object before the
 * animation, which works on both.
 */
#include "Common/InventoryCounters/InventoryCounterAnimation.h"

#include "CounterTestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using Common::InventoryCounters::InventoryCounter;
using Common::InventoryCounters::InventoryCounterAnimation;

struct InventoryCounterAnimationTest : countertest::CounterScene {};

TEST_F(InventoryCounterAnimationTest, AnchorsFollowTheSlideDirectionAndTheCounterRestsOutOfPlace) {
    struct Case {
        glm::vec2 Move;
        glm::vec2 Edge;
    };
    // The anchor lies opposite to the travel on each axis, and a zero component gives the middle.
    // For {50, -80}, x is positive so its anchor is 0, y is negative so its anchor is 1. The rest
    // offset is the negated move, here {-50, 80}.
    for (const Case c : {Case{{-200, 0}, {1, 0.5F}}, Case{{0, 120}, {0.5F, 0}}, Case{{50, -80}, {0, 1}}}) {
        auto& object = uiMain->GetObject().CreateChild("Counter");
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<InventoryCounter>(nullptr, nullptr);
        object.AddComponent<InventoryCounterAnimation>(c.Move);
        EXPECT_EQ(rect.AnchorMin, c.Edge);
        EXPECT_EQ(rect.AnchorMax, c.Edge);
        EXPECT_EQ(rect.Pivot, c.Edge);
        EXPECT_EQ(rect.AnchoredPosition, -c.Move);
    }
}

TEST_F(InventoryCounterAnimationTest, SlidesInWhileBusyAndOutAfter) {
    auto& object = uiMain->GetObject().CreateChild("Counter");
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    auto& counter = object.AddComponent<InventoryCounter>(nullptr, nullptr);
    auto& animation = object.AddComponent<InventoryCounterAnimation>(glm::vec2{-200, 0});
    animation.Construct(tweens);
    // A frame with an idle counter must not start the slide; only a running reward does.
    Frame();
    EXPECT_FALSE(animation.Animating());
    counter.StartRewardAnimation(5);
    Frame();
    EXPECT_TRUE(animation.Animating());
    Seconds(0.3F);
    EXPECT_EQ(rect.AnchoredPosition, glm::vec2(0, 0)) << "in place";
    counter.StopRewardAnimation(5);
    Seconds(1.5F); // the number settles, then the slide out
    EXPECT_FALSE(animation.Animating());
    EXPECT_EQ(rect.AnchoredPosition, glm::vec2(200, 0)) << "back at rest";
}

} // namespace

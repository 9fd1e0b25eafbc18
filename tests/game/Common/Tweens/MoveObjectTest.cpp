/*
 * Sends the shared box to world positions through a move component and reads the transform back
 * after hand-stepped 0.1 s frames. Construct hands the component its tween manager before the
 * first Move, and IsInit turns true only with that first Move.
 */
#include "Common/Tweens/MoveObject.h"

#include "TweenTestScene.h"

namespace {

using Common::Tweens::MoveObject;
using tweentest::Near;

struct MoveObjectTest : tweentest::TweenScene {};

TEST_F(MoveObjectTest, MovesToTheWorldPositionAndANewMoveReplacesTheOld) {
    auto& parent = scene.CreateObject("Parent");
    // With the parent at x 10, writing 20 as a local position would read as 30 in the world, so
    // the 20 checked below shows that Move takes world space.
    parent.GetTransform().SetPosition({10, 0, 0});
    box.SetParent(&parent);
    auto& mover = box.AddComponent<MoveObject>(1.0F, false);
    mover.Construct(tweens);
    EXPECT_FALSE(mover.IsInit());
    mover.Move({20, 0, 0});
    EXPECT_TRUE(mover.IsInit());
    Frames(10);
    EXPECT_TRUE(Near(transform.GetPosition(), {20, 0, 0}));

    mover.Move({0, 5, 0});
    // Half of the 1 s move is done when the next one arrives. One active tween afterwards shows
    // the old move was dropped and not left to pull the box elsewhere.
    Frames(5);
    mover.Move({0, 0, 7});
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(10);
    EXPECT_TRUE(Near(transform.GetPosition(), {0, 0, 7}));
}

TEST_F(MoveObjectTest, OnlyAMoveThatIgnoresTimeScaleGoesOnWhilePaused) {
    for (const bool ignore : {false, true}) {
        transform.SetPosition({0, 0, 0});
        auto& mover = box.AddComponent<MoveObject>(0.5F, ignore);
        mover.Construct(tweens);
        mover.Move({1, 0, 0});
        // Five paused frames add 0 s of scaled time and 0.5 s of unscaled time, which is exactly
        // the length of the move.
        Frames(5, true);
        EXPECT_TRUE(Near(transform.GetPosition(), ignore ? glm::vec3(1, 0, 0) : glm::vec3(0))) << ignore;
        box.RemoveComponent(mover);
        scene.EndFrame();
    }
}

} // namespace

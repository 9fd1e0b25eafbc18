/*
 * Plays one shared move description through an animation object and counts which completion
 * callbacks arrive. A new Play or a Clear drops the running tween together with its callback,
 * while a tween that reaches its end calls back once. Each test starts from CreateLogic, which
 * needs the description to be owned by a shared pointer.
 */
#include "Common/Tweens/TweenAnimation.h"

#include "Common/Tweens/TweenDescriptions.h"
#include "TweenTestScene.h"

#include <memory>
#include <stdexcept>

namespace {

using namespace Common::Tweens;

struct TweenAnimationTest : tweentest::TweenScene {
    std::shared_ptr<MoveLocal> data = std::make_shared<MoveLocal>(&transform, glm::vec3(1, 0, 0), 1.0F);
    int firstDone = 0;
    int secondDone = 0;
};

TEST_F(TweenAnimationTest, ANewPlayReplacesTheRunningTweenAndItsCallback) {
    auto animation = data->CreateLogic(tweens);
    animation.Play([this] { ++firstDone; });
    Frames(5);
    // The first move is halfway here. The twenty frames that follow would be enough for both moves
    // to finish, so a first count of 0 shows that its callback went with it.
    animation.Play([this] { ++secondDone; });
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(20);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0F, 1e-4F);
}

TEST_F(TweenAnimationTest, ClearStopsWithoutCompletingAndIsHarmlessAfterTheEnd) {
    auto animation = data->CreateLogic(tweens);
    animation.Play([this] { ++firstDone; });
    Frames(3);
    animation.Clear();
    const float stoppedAt = transform.GetLocalPosition().x;
    // Two seconds are more than the 0.7 s that were left, so an unchanged x proves the tween is
    // gone and not merely slow.
    Frames(20);
    EXPECT_EQ(firstDone, 0);
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().x, stoppedAt);
    EXPECT_FALSE(animation.IsPlaying());

    // A tween that ended by itself is already gone; clearing it again touches nothing.
    animation.Play([this] { ++secondDone; });
    Frames(20);
    EXPECT_EQ(secondDone, 1);
    animation.Clear();
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenAnimationTest, ADescriptionOutsideASharedPointerCannotMakeAnAnimation) {
    // CreateLogic keeps the description alive, so it has to be shared.
    MoveLocal local(&transform, glm::vec3(1), 1.0F);
    EXPECT_THROW((void)local.CreateLogic(tweens), std::bad_weak_ptr);
}

} // namespace

/*
 * Plays groups of move tweens on scene objects and samples their x after a number of frames.
 * MakeGroup builds one linear move per object, CreateTween sets the group going, and Frames
 * advances the time by 0.1 s per frame, so five frames bring a 1 s move to 0.5.
 */
#include "Common/Tweens/Group.h"

#include "Common/Tweens/MoveLocal.h"
#include "TweenTestScene.h"

#include <array>
#include <memory>

namespace {

using namespace Common::Tweens;
using tweentest::Near;

// Three objects, each moved 1 along x over 1 s, linear.
struct GroupTest : tweentest::TweenScene {
    std::array<engine::scene::Transform*, 3> targets{};

    void SetUp() override {
        // The base set-up comes first, before objects are added to its scene.
        TweenScene::SetUp();
        for (size_t i = 0; i < targets.size(); ++i) {
            targets[i] = &scene.CreateObject("Mover" + std::to_string(i)).GetTransform();
        }
    }
    std::shared_ptr<Group> MakeGroup(GroupType type) {
        auto group = std::make_shared<Group>(type);
        for (auto* target : targets) {
            auto move = std::make_shared<MoveLocal>(target, glm::vec3(1, 0, 0), 1.0F);
            // Linear easing makes x equal to the seconds played, which lets the tests read time
            // from position.
            move->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
            group->Add(move);
        }
        return group;
    }
    [[nodiscard]] float X(size_t i) const { return targets[i]->GetLocalPosition().x; }
};

TEST_F(GroupTest, ParallelPlaysEveryPartAtOnce) {
    const auto tween = MakeGroup(GroupType::Parallel)->CreateTween(tweens);
    Frames(5);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_NEAR(X(i), 0.5F, 1e-3F) << i;
    Frames(5);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_NEAR(X(i), 1.0F, 1e-3F) << i;
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(GroupTest, SequencePlaysThePartsOneAfterTheOther) {
    const auto tween = MakeGroup(GroupType::Sequence)->CreateTween(tweens);
    // 1.5 s in, the first move is done, the second is half way and the third has not begun.
    Frames(15);
    EXPECT_NEAR(X(0), 1.0F, 1e-3F);
    EXPECT_NEAR(X(1), 0.5F, 1e-3F);
    EXPECT_NEAR(X(2), 0.0F, 1e-3F);
    // 31 frames in all, one more than the three moves take, which leaves room for rounding in the
    // summed time.
    Frames(16);
    EXPECT_NEAR(X(2), 1.0F, 1e-3F);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(GroupTest, GroupDelayHoldsTheWholeGroupAndPartDelaysCountInside) {
    auto group = std::make_shared<Group>(GroupType::Parallel);
    auto first = std::make_shared<MoveLocal>(targets[0], glm::vec3(1, 0, 0), 1.0F);
    auto second = std::make_shared<MoveLocal>(targets[1], glm::vec3(1, 0, 0), 1.0F);
    first->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
    second->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
    // The delays add up: this part starts at 1.0 + 0.5 = 1.5 s, so at 2.0 s it is half way while
    // the first has arrived.
    second->SetDelay(0.5F);
    group->Add(first).Add(second);
    group->SetDelay(1.0F);
    const auto tween = group->CreateTween(tweens);
    Frames(10);
    EXPECT_NEAR(X(0), 0.0F, 1e-3F);
    EXPECT_NEAR(X(1), 0.0F, 1e-3F);
    Frames(10);
    EXPECT_NEAR(X(0), 1.0F, 1e-3F);
    EXPECT_NEAR(X(1), 0.5F, 1e-3F);
}

TEST_F(GroupTest, UnscaledGroupRunsItsPartsWhilePaused) {
    auto group = MakeGroup(GroupType::Parallel);
    group->AddParameter(std::make_shared<UnscaleTime>());
    const auto tween = group->CreateTween(tweens);
    // The flag makes these paused frames. The parts still move, though only the group carries
    // UnscaleTime.
    Frames(5, true);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_NEAR(X(i), 0.5F, 1e-3F) << i;
}

TEST_F(GroupTest, PartsWhoseTargetIsGoneAreLeftOut) {
    auto group = MakeGroup(GroupType::Sequence);
    // The object is destroyed and the frame ended before CreateTween, so the group meets the
    // missing target while it puts the sequence together.
    targets[0]->GetObject().Destroy();
    scene.EndFrame();
    const auto tween = group->CreateTween(tweens);
    // The second part now starts the sequence.
    Frames(10);
    // Ten frames are 1 s. If the lost part still took up its second, this object would not have
    // moved yet.
    EXPECT_NEAR(X(1), 1.0F, 1e-3F);
    EXPECT_NEAR(X(2), 0.0F, 1e-3F);
}

} // namespace

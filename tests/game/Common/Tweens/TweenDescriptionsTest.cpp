/*
 * Plays tween descriptions on real targets and samples them at known times. A table of kinds gives
 * each description a way to build it, read its target and reset it, so that one test body covers
 * moves, fades, scales and rotations alike. The group tests place three objects side by side and
 * check how parts share time in parallel or in sequence. CreateTween starts the tween in the
 * manager, and time passes only through Frames.
 */
#include "Common/Tweens/TweenData.h"
#include "Common/Tweens/TweenDescriptions.h"
#include "TweenTestScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common::Tweens;
using tweentest::Near;

// Its rows share the box and the panel as targets, so a loop over them resets the target before it
// makes the next tween.
struct TweenDescriptionsTest : tweentest::TweenScene {
    // One description kind over its target, its value read as a 3-vector.
    struct Kind {
        std::string name;
        // Builds a new description on each call, so parameters and delays added in one pass do not
        // pile up in the next.
        std::function<std::shared_ptr<TweenData>(bool withFrom)> make;
        std::function<glm::vec3()> read;
        // Puts the target back to the start value, since an earlier row or pass may have left it
        // anywhere.
        std::function<void()> reset;
        glm::vec3 start;
        // The reading after 0.5 s of a linear 1 s tween, midway between start and end.
        glm::vec3 half;
        glm::vec3 end;
        // False where the description is built without a from value; make then ignores its
        // argument, and the from test skips the row.
        bool hasFrom;
        // What the target reads once the from value (-4, -4, -4) is applied.
        glm::vec3 fromRead{0};
    };

    // The lambdas capture the fixture and look up rect and group when they are called, so both
    // must have been set by SetUp before a row is used.
    std::vector<Kind> Kinds() {
        const glm::vec3 from{-4, -4, -4};
        return {
            {"anchor move",
             [this, from](bool withFrom) {
                 // The z of 99 has nowhere to go: an anchored position has two components, and the
                 // reading fills z with 0. The expected end is therefore (10, 20, 0).
                 auto data = std::make_shared<AnchorMove>(rect, glm::vec3(10, 20, 99), 1.0F);
                 if (withFrom) data->SetFrom(from);
                 return data;
             },
             [this] { return glm::vec3(rect->AnchoredPosition, 0); }, [this] { rect->AnchoredPosition = {0, 0}; },
             {0, 0, 0}, {5, 10, 0}, {10, 20, 0}, true, {-4, -4, 0}},
            {"fade",
             [this, from](bool withFrom) {
                 auto data = std::make_shared<Fade>(group, 0.0F, 1.0F);
                 // Fade takes a single number, so only x of the from value is used. The row
                 // expects -4 back, which means alpha is not clamped on the way.
                 if (withFrom) data->SetFrom(from.x);
                 return data;
             },
             [this] { return glm::vec3(group->Alpha, 0, 0); }, [this] { group->Alpha = 1; }, {1, 0, 0}, {0.5F, 0, 0},
             {0, 0, 0}, true, {-4, 0, 0}},
            {"move local",
             [this, from](bool withFrom) {
                 auto data = std::make_shared<MoveLocal>(&transform, glm::vec3(2, 4, 6), 1.0F);
                 if (withFrom) data->SetFrom(from);
                 return data;
             },
             [this] { return transform.GetLocalPosition(); }, [this] { transform.SetLocalPosition({0, 0, 0}); },
             {0, 0, 0}, {1, 2, 3}, {2, 4, 6}, true, {-4, -4, -4}},
            {"scale",
             [this, from](bool withFrom) {
                 auto data = std::make_shared<Scale>(&transform, glm::vec3(3, 3, 3), 1.0F);
                 if (withFrom) data->SetFrom(from);
                 return data;
             },
             [this] { return transform.GetLocalScale(); }, [this] { transform.SetLocalScale({1, 1, 1}); }, {1, 1, 1},
             {2, 2, 2}, {3, 3, 3}, true, {-4, -4, -4}},
            {"rotate local",
             [this](bool) { return std::make_shared<RotateLocal>(&transform, glm::vec3(0, 90, 0), 1.0F); },
             [this] { return transform.GetLocalEulerAngles(); },
             [this] { transform.SetLocalRotation(glm::quat(1, 0, 0, 0)); }, {0, 0, 0}, {0, 45, 0}, {0, 90, 0}, false},
        };
    }
};

// Two frames use up the 0.2 s delay, five more reach the middle and six more pass the end. That is
// 1.3 s against a total of 1.2 s, so the tween is surely over at the last check.
TEST_F(TweenDescriptionsTest, EveryKindPlaysOnItsTargetWithItsEaseAndDelay) {
    for (const auto& kind : Kinds()) {
        kind.reset();
        auto data = kind.make(false);
        data->SetDelay(0.2F);
        data->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
        const auto tween = data->CreateTween(tweens);
        ASSERT_TRUE(tween) << kind.name;
        EXPECT_EQ(tween.Get()->GetEase(), engine::tween::Ease::Linear) << kind.name;
        Frames(2);
        EXPECT_TRUE(Near(kind.read(), kind.start, 1e-2F)) << kind.name << ": moved during its delay";
        Frames(5);
        EXPECT_TRUE(Near(kind.read(), kind.half, 1e-2F)) << kind.name << ": not linear halfway";
        Frames(6);
        EXPECT_TRUE(Near(kind.read(), kind.end, 1e-2F)) << kind.name << ": did not reach its end";
        EXPECT_FALSE(tween.IsActive()) << kind.name;
    }
}

TEST_F(TweenDescriptionsTest, OnlyUnscaledKindsPlayWhileTheGameIsPaused) {
    for (const auto& kind : Kinds()) {
        for (const bool unscaled : {false, true}) {
            kind.reset();
            auto data = kind.make(false);
            data->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
            if (unscaled) data->AddParameter(std::make_shared<UnscaleTime>());
            const auto tween = data->CreateTween(tweens);
            // The manager receives a scaled step of 0 and an unscaled step of 0.1 s. After five
            // frames an unscaled tween is halfway, and a scaled one has not left its start.
            Frames(5, true);
            EXPECT_TRUE(Near(kind.read(), unscaled ? kind.half : kind.start, 1e-2F))
                << kind.name << (unscaled ? ": unscaled tween stood still" : ": scaled tween moved while paused");
            // The tween is unfinished in both passes and would go on writing to the target after
            // the next reset.
            tweens.KillAll();
        }
    }
}

TEST_F(TweenDescriptionsTest, FromValueIsAppliedAtOnceAndTheTweenStartsThere) {
    for (const auto& kind : Kinds()) {
        if (!kind.hasFrom) continue;
        kind.reset();
        auto data = kind.make(true);
        data->AddParameter(std::make_shared<SetEasy>(engine::tween::Ease::Linear));
        const auto tween = data->CreateTween(tweens);
        const glm::vec3 expectedStart = kind.fromRead;
        EXPECT_TRUE(Near(kind.read(), expectedStart)) << kind.name << ": from value not applied at once";
        Frames(5);
        // Halfway is measured from the from value and not from the old start: the scale row runs
        // from -4 to 3 and must read -0.5, where starting from 1 would give 2.
        EXPECT_TRUE(Near(kind.read(), (expectedStart + kind.end) * 0.5F, 1e-2F)) << kind.name;
        tweens.KillAll();
    }
}

TEST_F(TweenDescriptionsTest, ZeroOrNegativeDelayGivesNoDelay) {
    for (const float delay : {0.0F, -1.0F, 0.5F}) {
        auto data = std::make_shared<Scale>(&transform, glm::vec3(2), 1.0F);
        data->SetDelay(delay);
        const auto tween = data->CreateTween(tweens);
        // A delay of -1 is reported as 0 and must not shift the tween's start backwards, while 0.5
        // passes through unchanged.
        EXPECT_FLOAT_EQ(tween.Get()->GetDelay(), delay > 0 ? delay : 0.0F) << delay;
    }
}

TEST_F(TweenDescriptionsTest, ADescriptionWhoseTargetIsGoneMakesNoTween) {
    auto scale = std::make_shared<Scale>(&transform, glm::vec3(2), 1.0F);
    auto fade = std::make_shared<Fade>(group, 0.0F, 1.0F);
    box.Destroy();
    panel.Destroy();
    // Destroy takes effect at the end of the frame. From here on the fixture's references into the
    // box and the panel must not be read, so the checks use only the returned handles and the
    // manager.
    scene.EndFrame();
    EXPECT_FALSE(scale->CreateTween(tweens));
    // A missing target is no error: CreateTween returns an empty handle and registers nothing in
    // the manager.
    EXPECT_FALSE(fade->CreateTween(tweens));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenDescriptionsTest, ATweenStopsSilentlyWhenItsTargetIsDestroyed) {
    auto data = std::make_shared<MoveLocal>(&transform, glm::vec3(5), 1.0F);
    bool completed = false;
    auto tween = data->CreateTween(tweens);
    tween.OnComplete([&] { completed = true; });
    Frames(3);
    box.Destroy();
    scene.EndFrame();
    // Only three of ten frames had run before the target went. These ten would have completed the
    // move, so the flag shows that no completion is reported for a lost target.
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Three objects, each moved 1 along x over 1 s, linear.
struct GroupTest : tweentest::TweenScene {
    std::array<engine::scene::Transform*, 3> targets{};

    // The base SetUp runs first, as it does for the other fixtures; the three movers are added to
    // a scene that is already awake.
    void SetUp() override {
        TweenScene::SetUp();
        for (size_t i = 0; i < targets.size(); ++i) {
            targets[i] = &scene.CreateObject("Mover" + std::to_string(i)).GetTransform();
        }
    }
    // Parts are added in target order, which is also their playing order in a sequence. With
    // linear moves of 1 unit over 1 s, X(i) reads directly as the seconds that part has played.
    std::shared_ptr<Group> MakeGroup(GroupType type) {
        auto group = std::make_shared<Group>(type);
        for (auto* target : targets) {
            auto move = std::make_shared<MoveLocal>(target, glm::vec3(1, 0, 0), 1.0F);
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
    // At 1.5 s the first part is done, the second is halfway and the third has not begun. Sixteen
    // more frames make 3.1 s, just past the 3 s total.
    Frames(15);
    EXPECT_NEAR(X(0), 1.0F, 1e-3F);
    EXPECT_NEAR(X(1), 0.5F, 1e-3F);
    EXPECT_NEAR(X(2), 0.0F, 1e-3F);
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
    // This delay counts from the start of the group, which itself waits 1 s. At 2 s the first part
    // has played 1 s and the second 2 - 1 - 0.5 = 0.5 s.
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
    // The parameter sits on the group alone; its parts carry just an ease and still run while
    // scaled time stands still.
    group->AddParameter(std::make_shared<UnscaleTime>());
    const auto tween = group->CreateTween(tweens);
    Frames(5, true);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_NEAR(X(i), 0.5F, 1e-3F) << i;
}

TEST_F(GroupTest, PartsWhoseTargetIsGoneAreLeftOut) {
    auto group = MakeGroup(GroupType::Sequence);
    // The pointer in slot 0 is dead after EndFrame, so only the other two are read below. If the
    // lost part kept its 1 s slot, X(1) would still be 0 after ten frames.
    targets[0]->GetObject().Destroy();
    scene.EndFrame();
    const auto tween = group->CreateTween(tweens);
    // The second part now starts the sequence.
    Frames(10);
    EXPECT_NEAR(X(1), 1.0F, 1e-3F);
    EXPECT_NEAR(X(2), 0.0F, 1e-3F);
}

} // namespace

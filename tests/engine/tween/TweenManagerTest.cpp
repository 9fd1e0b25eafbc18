/*
 * Runs a TweenManager against a live scene and checks what its tweens do to transforms, callbacks
 * and the count of active tweens. The fixture owns one scene, one object and one manager, and
 * Frames moves time on in steps of 0.1 s, so the results follow from the number of frames. Pausing
 * is imitated by a scaled step of zero while the unscaled step goes on. The tests then read the
 * transform back or count callbacks.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

namespace {

using engine::tween::Ease;
using engine::tween::ShakeSettings;
using engine::tween::TweenHandle;
using engine::tween::TweenManager;

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4F) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

struct TweenManagerTest : testing::Test {
    // The order of the members matters: the two references are initialised from the scene, and the
    // manager comes last so that it is destroyed first, while the scene its tweens point into
    // still exists.
    engine::scene::Scene scene{"Test"};
    engine::scene::SceneObject& object = scene.CreateObject("Box");
    engine::scene::Transform& transform = object.GetTransform();
    TweenManager tweens;

    void SetUp() override { scene.Awake(); }
    // Frames of 0.1 s with the game paused (scaled delta 0) or running.
    void Frames(int count, bool paused = false) {
        for (int i = 0; i < count; ++i) tweens.Tick(paused ? 0.0F : 0.1F, 0.1F);
    }
};

TEST_F(TweenManagerTest, TransformTweensReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> start;
        std::function<bool()> reached;
    };
    const std::vector<Case> cases{
        {"move", [&] { return tweens.Move(transform, {1, 2, 3}, 0.5F); },
         [&] { return Near(transform.GetPosition(), {1, 2, 3}); }},
        {"move local", [&] { return tweens.MoveLocal(transform, {-1, 0, 4}, 0.5F); },
         [&] { return Near(transform.GetLocalPosition(), {-1, 0, 4}); }},
        {"scale", [&] { return tweens.Scale(transform, 2.0F, 0.5F); },
         [&] { return Near(transform.GetLocalScale(), {2, 2, 2}); }},
        {"rotate local", [&] { return tweens.RotateLocal(transform, {0, 90, 0}, 0.5F); },
         [&] { return Near(transform.GetLocalEulerAngles(), {0, 90, 0}, 1e-2F); }},
    };
    // The cases share one transform, so each starts from where the one before left it. Two frames
    // make 0.2 s of a 0.5 s tween, which must fall short; four more make 0.6 s, past the end even
    // with rounding.
    for (const auto& c : cases) {
        TweenHandle handle = c.start();
        Frames(2);
        EXPECT_FALSE(c.reached()) << c.name;
        Frames(4);
        EXPECT_TRUE(c.reached()) << c.name;
        EXPECT_FALSE(handle.IsActive()) << c.name;
    }
}

TEST_F(TweenManagerTest, RotationTakesTheShorterWay) {
    transform.SetLocalEulerAngles({0, 170, 0});
    // Linear ease makes half the time half the angle, so five of the ten frames give exactly 170 +
    // 10 = 180 degrees, where forward is -z.
    tweens.RotateLocal(transform, {0, -170, 0}, 1).SetEase(Ease::Linear);
    Frames(5);
    // Halfway through the 20-degree turn across 180, never through 0.
    EXPECT_TRUE(Near(transform.Forward(), {0, 0, -1}, 1e-3F));
}

TEST_F(TweenManagerTest, ScaledTweensFreezeWhilePausedAndUnscaledOnesPlayOn) {
    auto& other = scene.CreateObject("Other").GetTransform();
    tweens.Scale(transform, 0.0F, 0.5F);
    tweens.Scale(other, 0.0F, 0.5F).SetUnscaledTime();
    // Six paused frames pass 0.6 s of unscaled time, enough to finish a 0.5 s tween, and no scaled
    // time at all.
    Frames(6, true);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(other.GetLocalScale(), {0, 0, 0}));
}

TEST_F(TweenManagerTest, ADestroyedTargetStopsItsTweenSilently) {
    std::vector<std::string> log;
    tweens.Scale(transform, 3.0F, 1).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Frames(2);
    object.Destroy();
    scene.EndFrame();
    // Two seconds is twice the tween's length, so a tween that had outlived its target would have
    // logged its completion by now.
    Frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweenMadeInACallbackStartsNextTick) {
    float value = 0;
    // The inner tween is created while Tick is running. The first frame ends the delayed call and
    // must not advance the new tween, so value is still 0 and the one active tween is the new one.
    // The second frame covers its whole 0.1 s.
    tweens.DelayedCall(0.1F, [&] { tweens.Float(0, 1, 0.1F, [&](float v) { value = v; }).SetEase(Ease::Linear); });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenManagerTest, KillByTargetWithAndWithoutCompleting) {
    auto& other = scene.CreateObject("Other").GetTransform();
    int completed = 0;
    tweens.Scale(transform, 2.0F, 1).OnComplete([&] { ++completed; });
    tweens.MoveLocal(transform, {1, 0, 0}, 1).OnComplete([&] { ++completed; });
    tweens.Scale(other, 2.0F, 1);
    // Kill returns how many tweens it ended. Passing true sends both to their end values and runs
    // OnComplete, though no frame has passed; the tween on the other transform is left alone.
    EXPECT_EQ(tweens.Kill(transform, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {2, 2, 2}));
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // Without completing, the last tween leaves its target at the scale it had.
    EXPECT_EQ(tweens.KillAll(), 1);
    EXPECT_TRUE(Near(other.GetLocalScale(), {1, 1, 1}));
}

TEST_F(TweenManagerTest, SequenceOwnsItsPartsAndTicksThemOnItsOwnClock) {
    auto sequence = tweens.CreateSequence();
    auto grow = tweens.Scale(transform, 2.0F, 0.5F).SetEase(Ease::Linear);
    auto shrink = tweens.Scale(transform, 1.0F, 0.5F).SetEase(Ease::Linear);
    sequence.Append(grow).Append(shrink);
    sequence.SetUnscaledTime();
    // Appending hands both parts to the sequence, so the count is one and not three.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // The parts were never set to unscaled time themselves. They move in paused frames because the
    // sequence's clock drives them: grow fills the first 0.5 s and shrink the next.
    Frames(5, true);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {2, 2, 2}));
    Frames(5, true);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {1, 1, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenManagerTest, ShakeJoltsAroundTheStartAndEndsOnIt) {
    transform.SetPosition({5, 5, 0});
    ShakeSettings settings;
    settings.Duration = 1;
    settings.Strength = {0.5F, 0.5F, 0};
    bool completed = false;
    tweens.ShakePosition(transform, settings).OnComplete([&] { completed = true; });
    float largest = 0;
    // Nine frames stop at 0.9 s, so each check falls inside the 1 s shake. The small margin on the
    // bounds absorbs float rounding.
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        const glm::vec3 offset = transform.GetPosition() - glm::vec3(5, 5, 0);
        EXPECT_FLOAT_EQ(offset.z, 0);
        EXPECT_LE(std::abs(offset.x), 0.5F + 1e-4F);
        EXPECT_LE(std::abs(offset.y), 0.5F + 1e-4F);
        largest = std::max(largest, glm::length(offset));
    }
    // The bounds above would also hold for a shake that never moved, so some real movement is
    // required.
    EXPECT_GT(largest, 0.05F);
    Frames(2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Near(transform.GetPosition(), {5, 5, 0}));
}

TEST_F(TweenManagerTest, ShakesRepeatWithTheSameSeed) {
    ShakeSettings settings;
    auto run = [&](std::uint32_t seed) {
        TweenManager local(seed);
        transform.SetPosition({0, 0, 0});
        local.ShakePosition(transform, settings);
        local.Tick(0.33F, 0.33F);
        // The lambda's deduced return type is a plain value, so the result is a copy that the next
        // run cannot change.
        return transform.GetPosition();
    };
    EXPECT_TRUE(Near(run(7), run(7)));
    EXPECT_FALSE(Near(run(7), run(8)));
}

} // namespace

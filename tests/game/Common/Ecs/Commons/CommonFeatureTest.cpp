/*
 * Runs the common ECS feature pass by pass in a test harness and checks its three time-driven
 * parts: timers that get flagged when due, lifetimes that mark their entity for destruction, and
 * scale animations on scene objects. Each test puts components on entities, calls Pass with a time
 * step and reads back components or the object's transform. All three follow game time, so they
 * stop at a time scale of 0.
 */
#include "Common/Ecs/Commons/CommonFeature.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/core/Time.h"
#include "engine/ecs/Filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Commons::LifeTime;
using Common::Ecs::Commons::OnEndScale;
using Common::Ecs::Commons::Scaler;
using Common::Ecs::Commons::Timer;
using Common::Ecs::Commons::TimerDone;
using Common::Ecs::Destroy::Destroy;
using engine::core::Time;

struct Payload {};

struct CommonFeatureTest : testing::Test {
    testing_view::EcsSceneHarness h;
    void SetUp() override { h.AddFeature<Common::Ecs::Commons::CommonFeature>(); }

    engine::ecs::Entity WithTimer(float value) {
        engine::ecs::Entity e = 0;
        EcsFactory::AddNew<Payload>(*h.world, e);
        EcsFactory::GetOrCreate<Timer>(e, *h.world).Value = value;
        return e;
    }
    [[nodiscard]] bool Done(engine::ecs::Entity e) const { return EcsFactory::Has<TimerDone>(e, *h.world); }
};

// Timers of several due times counted down in the same passes: only the due ones are flagged,
// and a due timer stays flagged in every later pass.
TEST_F(CommonFeatureTest, TimerDoneMarksExactlyTheDueTimersInEachPass) {
    // Steps of 0.25 s are exact in binary, so the timers of 0.25 and 0.5 reach exactly zero and
    // show that a timer due right at a pass counts. Pass 1 flags 0.1, 0.25 and -1.0, pass 2 adds
    // 0.5, pass 3 adds none, and pass 4, at 1.0 s, adds 0.9.
    const std::vector<float> dueIn{0.1F, 0.25F, 0.5F, 0.9F, -1.0F};
    std::vector<engine::ecs::Entity> timers;
    for (const float value : dueIn) timers.push_back(WithTimer(value));
    for (int pass = 1; pass <= 4; ++pass) {
        h.Pass(0.25F);
        for (size_t i = 0; i < timers.size(); ++i) {
            const bool due = dueIn[i] <= 0.25F * static_cast<float>(pass);
            EXPECT_EQ(Done(timers[i]), due) << "timer " << i << " pass " << pass;
        }
    }
}

TEST_F(CommonFeatureTest, LifetimeAtOrBelowZeroMarksForDestroyOnceAndKeepsCounting) {
    engine::ecs::Entity e = 0;
    EcsFactory::AddNew<LifeTime>(*h.world, e).Value = 0;
    // CommonFeature alone is registered, so nothing deletes the marked entity. The second pass can
    // therefore show that the count stays 1 while the value goes from 0 to -0.1 and -0.2.
    auto& marked = h.world->Filter<Destroy>().End();
    h.Pass(0.1F);
    EXPECT_TRUE(EcsFactory::Has<Destroy>(e, *h.world));
    EXPECT_EQ(marked.GetEntitiesCount(), 1);
    h.Pass(0.1F);
    EXPECT_EQ(marked.GetEntitiesCount(), 1);
    EXPECT_FLOAT_EQ(EcsFactory::Get<LifeTime>(e, *h.world).Value, -0.2F);
}

TEST_F(CommonFeatureTest, NothingAdvancesWhileTheTimeScaleIsZero) {
    const auto timer = WithTimer(0.05F);
    engine::ecs::Entity life = 0;
    EcsFactory::AddNew<LifeTime>(*h.world, life).Value = 0.05F;
    auto& object = h.scene.CreateObject("Scaled");
    engine::ecs::Entity scaled = 0;
    auto& scaler = EcsFactory::AddNew<Scaler>(*h.world, scaled);
    scaler.ScaleTime = 1;
    scaler.FromScale = glm::vec3(1);
    scaler.ToScale = glm::vec3(3);
    scaler.Transform = engine::scene::Handle(object.GetTransform());
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) h.Pass(0.1F);
    EXPECT_FALSE(Done(timer));
    EXPECT_FALSE(EcsFactory::Has<Destroy>(life, *h.world));
    EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(1));
    Time::SetTimeScale(1);
    h.Pass(0.1F);
    EXPECT_TRUE(Done(timer));
    EXPECT_TRUE(EcsFactory::Has<Destroy>(life, *h.world));
    // One pass of 0.1 s out of 1 s gives 1 + 0.1 * (3 - 1) = 1.2, so the five paused passes left
    // no progress behind. The timer and the lifetime of 0.05 s also fall due in this single pass.
    EXPECT_FLOAT_EQ(object.GetTransform().GetLocalScale().x, 1.2F);
}

struct ScaleCase {
    const char* Name;
    float ScaleTime;
    int Passes;
    float ExpectedX;
    bool Ended;
};

// A Scaler that is its entity's only component: the entity must survive the end with OnEndScale.
TEST_F(CommonFeatureTest, ScalesEndWithTheirFlagOnTheEntityEvenWhenScalerWasItsOnlyComponent) {
    // Each pass adds 0.25 s: two of them make half of 1 s, so x is 1 + 0.5 * (3 - 1) = 2, and four
    // reach 3. Lengths of zero or below must jump to ToScale in the first pass, since dividing
    // elapsed time by them gives no usable fraction.
    for (const ScaleCase& c : {ScaleCase{"halfway", 1.0F, 2, 2.0F, false}, ScaleCase{"whole", 1.0F, 4, 3.0F, true},
                               ScaleCase{"zero length", 0.0F, 1, 3.0F, true},
                               ScaleCase{"negative length", -1.0F, 1, 3.0F, true}}) {
        auto& object = h.scene.CreateObject(c.Name);
        engine::ecs::Entity e = 0;
        auto& scaler = EcsFactory::AddNew<Scaler>(*h.world, e);
        scaler.ScaleTime = c.ScaleTime;
        scaler.FromScale = glm::vec3(1);
        scaler.ToScale = glm::vec3(3);
        scaler.Transform = engine::scene::Handle(object.GetTransform());
        // OnEndScale lives until the next pass clears it, so look right after the ending pass.
        for (int i = 0; i < c.Passes; ++i) h.Pass(0.25F);
        const float x = object.GetTransform().GetLocalScale().x;
        EXPECT_FALSE(std::isnan(x)) << c.Name;
        EXPECT_NEAR(x, c.ExpectedX, 1e-4F) << c.Name;
        ASSERT_TRUE(h.world->IsEntityAlive(e)) << c.Name;
        EXPECT_EQ(EcsFactory::Has<OnEndScale>(e, *h.world), c.Ended) << c.Name;
        EXPECT_EQ(EcsFactory::Has<Scaler>(e, *h.world), !c.Ended) << c.Name;
        h.world->DelEntity(e);
    }
}

TEST_F(CommonFeatureTest, AScaleWhoseObjectIsGoneIsDroppedWithoutItsFlag) {
    auto& object = h.scene.CreateObject("Gone");
    engine::ecs::Entity e = 0;
    EcsFactory::AddNew<Payload>(*h.world, e);
    auto& scaler = EcsFactory::GetOrCreate<Scaler>(e, *h.world);
    scaler.ScaleTime = 1;
    scaler.Transform = engine::scene::Handle(object.GetTransform());
    object.Destroy();
    // EndFrame completes the destruction, so the pass meets a Scaler whose handle no longer leads
    // to an object. Payload remains when the Scaler is dropped, so the entity is not left empty.
    h.scenes.EndFrame();
    h.Pass(0.1F);
    EXPECT_FALSE(EcsFactory::Has<Scaler>(e, *h.world));
    EXPECT_FALSE(EcsFactory::Has<OnEndScale>(e, *h.world));
}

} // namespace

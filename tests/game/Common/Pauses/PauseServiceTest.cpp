/*
 * Checks that the pause service stops game time while at least one key is held. StartPause and
 * StopPause only change the set of held keys; Tick turns that set into a time scale of 0 or 1, and
 * writes it only if the keys changed. The time scale is global, so the tests reset it before they
 * begin.
 */
#include "Common/Pauses/PauseService.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::Pauses::PauseService;
using engine::core::Time;

// One call to the service. The key is not used for a Tick.
struct Step {
    enum Kind { Start, Stop, Tick } kind;
    std::string key;
};

TEST(PauseService, TimeScaleFollowsTheHeldKeysAtTheNextTick) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float expectedScale;
    };
    // Keys form a set and are not counted: A started twice and stopped once is free, so the scale
    // is 1. In the first case the window's key is still held after the ad's is released, so it
    // stays 0.
    const std::vector<Case> cases{
        {"window opened during an ad, ad ends",
         {{Step::Start, "RewardedVideoPause"}, {Step::Tick, ""}, {Step::Start, "LevelPauseWindow"},
          {Step::Stop, "RewardedVideoPause"}, {Step::Tick, ""}},
         0.0f},
        {"one key held twice, released once", {{Step::Start, "A"}, {Step::Start, "A"}, {Step::Stop, "A"}, {Step::Tick, ""}},
         1.0f},
        {"start and stop in one frame", {{Step::Start, "A"}, {Step::Stop, "A"}, {Step::Tick, ""}}, 1.0f},
        {"stopping a key never held", {{Step::Start, "A"}, {Step::Tick, ""}, {Step::Stop, "B"}, {Step::Tick, ""}}, 0.0f},
        {"not applied before the tick", {{Step::Start, "A"}}, 1.0f},
    };
    for (const auto& c : cases) {
        Time::Reset();
        PauseService pause;
        pause.Initialize();
        for (const auto& step : c.steps) {
            if (step.kind == Step::Start) pause.StartPause(step.key);
            if (step.kind == Step::Stop) pause.StopPause(step.key);
            if (step.kind == Step::Tick) pause.Tick();
        }
        EXPECT_EQ(Time::TimeScale(), c.expectedScale) << c.name;
    }
}

TEST(PauseService, WritesTheTimeScaleOnlyWhenTheKeysChanged) {
    Time::Reset();
    PauseService pause;
    pause.Initialize();
    pause.StartPause("LevelPauseWindow");
    pause.Tick();
    EXPECT_TRUE(pause.Paused());
    // Another writer (the battle's speed) is left alone while nothing changes.
    Time::SetTimeScale(2.0f);
    // The key is still held, but the set has not changed since the last Tick, so the 2 stays.
    pause.Tick();
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    pause.StopPause("LevelPauseWindow");
    pause.Tick();
    // Releasing the last key writes 1; the 2 set in between does not come back.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pause.Paused());
}

TEST(PauseService, UnscaledTimeKeepsRunningWhilePaused) {
    Time::Reset();
    PauseService pause;
    pause.Initialize();
    pause.StartPause("A");
    pause.Tick();
    // The frame begins after the Tick, since its scaled time is worked out from the scale in
    // force: 0.1 * 0 = 0.
    Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // Keeps the zero scale from reaching tests that run later.
    Time::Reset();
}

} // namespace

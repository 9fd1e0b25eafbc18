/*
 * Checks what a routine sees at each kind of wait: the next frame, scaled and real seconds, a
 * condition, or another routine. Tests start coroutines on a runner and then step it by hand;
 * Frame advances the clock before it ticks, so a wait is judged against the time of the current
 * frame. Results come back through references handed to the routines, such as the trail, flags or
 * counters, which must outlive them. The later tests follow exceptions through nested routines and
 * check that frames, with what they own, are destroyed when a routine ends or is stopped.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine::core;

// A runner driven frame by frame, with a trail of what the routines did.
class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        _runner.StopAll();
        Time::Reset();
    }

    // The default step of 0.25 is exact in binary, so sums such as 0.5 or 1 are hit without
    // rounding error.
    void Frame(float delta = 0.25f) {
        Time::BeginFrame(delta);
        _runner.Tick();
    }

    // Frames until the routine ends; -1 when it is still running after the limit.
    int FramesUntilDone(RoutineHandle handle, float delta, int limit = 50) {
        // The check comes after each frame, so the result counts ticks; a routine that had already
        // ended in Start would also give 1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(delta);
            if (!_runner.IsRunning(handle)) return frame;
        }
        return -1;
    }

    RoutineRunner _runner;
    std::vector<std::string> _trail;
};

TEST_F(RoutineTest, NextFrameResumesOncePerTick) {
    auto steps = [](std::vector<std::string>& trail) -> Routine {
        trail.push_back("0");
        co_await NextFrame{};
        trail.push_back("1");
        co_await NextFrame{};
        trail.push_back("2");
    };
    const auto handle = _runner.Start(steps(_trail));
    EXPECT_EQ(_trail, (std::vector<std::string>{"0"}));
    Frame();
    EXPECT_EQ(_trail, (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(_runner.IsRunning(handle));
    Frame();
    EXPECT_EQ(_trail, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_FALSE(_runner.IsRunning(handle));
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledTimeFromTheNextTick) {
    struct Case {
        const char* name;
        float seconds;
        float delta;
        float scale;
        bool issuedInATick;
        int frames;
    };
    // The frame counts follow from seconds / (delta * scale), rounded up and at least 1: 0.6 /
    // 0.25 = 2.4 gives 3, and 1 / (0.25 * 2) gives 2. In the last case one frame goes to
    // NextFrame, and the 0.5 s wait issued in that tick then takes two more.
    const Case cases[] = {
        {"zero waits one frame", 0, 0.25f, 1, false, 1},
        {"exact multiple", 0.5f, 0.25f, 1, false, 2},
        {"rounds up to a whole frame", 0.6f, 0.25f, 1, false, 3},
        {"double speed", 1, 0.25f, 2, false, 2},
        {"the issuing tick does not count", 0.5f, 0.25f, 1, true, 3},
    };
    auto wait = [](float seconds, bool afterFrame) -> Routine {
        if (afterFrame) co_await NextFrame{};
        co_await WaitForSeconds{seconds};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        const auto handle = _runner.Start(wait(c.seconds, c.issuedInATick));
        EXPECT_EQ(FramesUntilDone(handle, c.delta), c.frames);
    }
}

TEST_F(RoutineTest, PauseHoldsScaledWaitsButNotRealtimeWaits) {
    auto scaled = [](bool& done) -> Routine {
        co_await WaitForSeconds{1};
        done = true;
    };
    auto realtime = [](bool& done) -> Routine {
        co_await WaitForSecondsRealtime{1};
        done = true;
    };
    bool scaledDone = false;
    bool realtimeDone = false;
    _runner.Start(scaled(scaledDone));
    _runner.Start(realtime(realtimeDone));

    Time::SetTimeScale(0);
    // Eight frames are 2 s of real time, enough for the 1 s realtime wait, while scaled time
    // stands still.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    EXPECT_TRUE(realtimeDone);
    EXPECT_FALSE(scaledDone);

    Time::SetTimeScale(1);
    // No scaled time was gained during the pause, so the full second is still to come: three
    // frames make 0.75 s, and the fourth reaches it.
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_FALSE(scaledDone);
    Frame(0.25f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, ConditionWaitsPollEachTick) {
    struct Case {
        const char* name;
        bool useWhile;
    };
    const Case cases[] = {{"until", false}, {"while", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool open = false;
        int polls = 0;
        auto gate = [](bool& open, int& polls, bool useWhile) -> Routine {
            if (useWhile) {
                // The comma operator counts the call and then yields the condition; WaitWhile gets
                // the negated flag, so both forms wait for open to become true.
                co_await WaitWhile{[&] { return ++polls, !open; }};
            } else {
                co_await WaitUntil{[&] { return ++polls, open; }};
            }
        };
        const auto handle = _runner.Start(gate(open, polls, c.useWhile));
        // The condition is checked once at the wait itself, inside Start, and then once per tick:
        // 1 + 2 = 3 polls after two frames.
        EXPECT_EQ(polls, 1);
        Frame();
        Frame();
        EXPECT_TRUE(_runner.IsRunning(handle));
        EXPECT_EQ(polls, 3);
        open = true;
        Frame();
        EXPECT_FALSE(_runner.IsRunning(handle));
    }
}

TEST_F(RoutineTest, SatisfiedConditionDoesNotSuspend) {
    auto pass = [](std::vector<std::string>& trail) -> Routine {
        co_await WaitUntil{[] { return true; }};
        co_await WaitWhile{[] { return false; }};
        trail.push_back("through");
    };
    const auto handle = _runner.Start(pass(_trail));
    // Neither condition asks for a wait at the first check, so the routine runs to its end within
    // Start.
    EXPECT_EQ(_trail, (std::vector<std::string>{"through"}));
    EXPECT_FALSE(_runner.IsRunning(handle));
}

Routine Inner(std::vector<std::string>& trail, int waits) {
    trail.push_back("inner start");
    // With waits at 0 the loop is skipped and the routine ends without suspending in its body.
    for (int i = 0; i < waits; ++i) co_await NextFrame{};
    trail.push_back("inner end");
}

TEST_F(RoutineTest, OuterGoesOnInTheTickTheInnerFinishes) {
    auto outer = [](std::vector<std::string>& trail) -> Routine {
        trail.push_back("outer start");
        co_await Inner(trail, 2);
        trail.push_back("outer after inner");
        co_await Inner(trail, 0);
        trail.push_back("outer after instant inner");
        co_await NextFrame{};
        trail.push_back("outer end");
    };
    const auto handle = _runner.Start(outer(_trail));
    EXPECT_EQ(_trail, (std::vector<std::string>{"outer start", "inner start"}));
    Frame();
    EXPECT_EQ(_trail.size(), 2u);
    Frame();
    // The second tick ends the inner wait and carries the outer on at once, through a whole inner
    // routine that does not wait, up to its own NextFrame.
    EXPECT_EQ(_trail, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner",
                                                "inner start", "inner end", "outer after instant inner"}));
    Frame();
    EXPECT_EQ(_trail.back(), "outer end");
    EXPECT_FALSE(_runner.IsRunning(handle));
}

TEST_F(RoutineTest, NestedTimedWaitsUseTheInnermostWait) {
    auto inner = []() -> Routine { co_await WaitForSeconds{0.5f}; };
    auto outer = [&]() -> Routine {
        co_await inner();
        co_await inner();
    };
    const auto handle = _runner.Start(outer());
    // Each inner wait takes 0.5 / 0.25 = 2 frames. The second is issued in the tick that ends the
    // first and counts from the next one, so 2 + 2 = 4.
    EXPECT_EQ(FramesUntilDone(handle, 0.25f), 4);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    RecordingLog log;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("board missing");
    };
    auto counting = [](int& ticks) -> Routine {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    int ticks = 0;
    const auto bad = _runner.Start(failing());
    const auto good = _runner.Start(counting(ticks));
    Frame();
    Frame();
    EXPECT_FALSE(_runner.IsRunning(bad));
    EXPECT_TRUE(_runner.IsRunning(good));
    // The failing routine was started first and throws in the first tick; a count of 2 shows that
    // the rest of that tick still ran.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "board missing"));
}

TEST_F(RoutineTest, InnerExceptionEndsTheChainUnlessCaught) {
    RecordingLog log;
    auto throwing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("inner broke");
    };
    auto uncaught = [&](std::vector<std::string>& trail) -> Routine {
        co_await throwing();
        trail.push_back("uncaught went on");
    };
    auto caught = [&](std::vector<std::string>& trail) -> Routine {
        try {
            co_await throwing();
        } catch (const std::runtime_error& e) {
            trail.push_back(std::string("caught ") + e.what());
        }
        // The wait stands after the handler because co_await is not allowed inside a catch block.
        co_await NextFrame{};
        trail.push_back("caught went on");
    };
    const auto first = _runner.Start(uncaught(_trail));
    const auto second = _runner.Start(caught(_trail));
    Frame();
    EXPECT_FALSE(_runner.IsRunning(first));
    EXPECT_TRUE(_runner.IsRunning(second));
    Frame();
    EXPECT_EQ(_trail, (std::vector<std::string>{"caught inner broke", "caught went on"}));
    // Only the uncaught exception reached the runner, which logs it once; the one caught in the
    // outer routine leaves no entry.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inner broke"));
}

TEST_F(RoutineTest, ThrowingConditionSurfacesAtTheWait) {
    RecordingLog log;
    bool armed = false;
    auto guarded = [](bool& armed, std::vector<std::string>& trail) -> Routine {
        try {
            co_await WaitUntil{[&]() -> bool {
                // The tick runs the condition, but its exception has to come out of the co_await,
                // where the routine can catch it.
                if (armed) throw std::runtime_error("condition broke");
                return false;
            }};
        } catch (const std::runtime_error&) {
            trail.push_back("caught at wait");
        }
    };
    const auto handle = _runner.Start(guarded(armed, _trail));
    Frame();
    armed = true;
    Frame();
    EXPECT_EQ(_trail, (std::vector<std::string>{"caught at wait"}));
    EXPECT_FALSE(_runner.IsRunning(handle));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Marks when the frame holding it is destroyed.
struct FrameGuard {
    bool& Destroyed;
    ~FrameGuard() { Destroyed = true; }
};

TEST_F(RoutineTest, StoppingDestroysOuterAndInnerFrames) {
    bool outerGone = false;
    bool innerGone = false;
    auto inner = [](bool& gone) -> Routine {
        FrameGuard guard{gone};
        co_await WaitForSeconds{100};
    };
    auto outer = [&](bool& gone) -> Routine {
        FrameGuard guard{gone};
        co_await inner(innerGone);
    };
    const auto handle = _runner.Start(outer(outerGone));
    Frame();
    EXPECT_FALSE(outerGone || innerGone);
    // The runner was given only the outer routine, so destroying that one has to take the awaited
    // inner frame with it.
    _runner.Stop(handle);
    EXPECT_TRUE(outerGone);
    EXPECT_TRUE(innerGone);
}

TEST_F(RoutineTest, MovedRoutineOwnsTheFrameOnce) {
    bool gone = false;
    auto body = [](bool& gone) -> Routine {
        FrameGuard guard{gone};
        co_await NextFrame{};
    };
    Routine first = body(gone);
    Routine second = std::move(first);
    // Moving empties the source, which leaves one owner to destroy the frame.
    EXPECT_FALSE(first.Valid());
    EXPECT_TRUE(second.Valid());
    const auto handle = _runner.Start(std::move(second));
    EXPECT_TRUE(_runner.IsRunning(handle));
    Frame();
    EXPECT_TRUE(gone);
}

} // namespace

namespace {

engine::core::Routine WaitOnSharedState(std::shared_ptr<bool> ready, int& resumed) {
    // The condition owns a shared pointer: it must be released exactly once.
    const auto isReady = [ready] { return *ready; };
    // While suspended here the frame holds several shares of the flag, among them the parameter's
    // and isReady's.
    co_await engine::core::WaitUntil{isReady};
    ++resumed;
}

TEST(RoutineWaits, ConditionsOwningStateAreReleasedOnce) {
    engine::core::RoutineRunner runner;
    auto ready = std::make_shared<bool>(false);
    int resumed = 0;
    runner.Start(WaitOnSharedState(ready, resumed));
    runner.Tick();
    *ready = true;
    runner.Tick();
    EXPECT_EQ(resumed, 1);
    // Back to the test's own pointer alone: a higher count would mean a share that was not
    // released, a lower one a share released twice.
    EXPECT_EQ(ready.use_count(), 1);
}

} // namespace

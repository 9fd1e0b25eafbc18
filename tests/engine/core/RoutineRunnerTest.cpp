/*
 * Checks the runner's bookkeeping while routines start, stop and end one another, including in the
 * middle of a tick. Start runs a routine at once up to its first wait, and each Tick after that
 * resumes those whose wait is over, in the order they were started. Many tests read the result
 * from a shared trail: the routines write to it as they run, and FrameTrail empties it before a
 * frame so that only that frame's entries are compared.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::core;

// Writes its name into the trail each time it runs, forever.
Routine Ticker(std::string name, std::vector<std::string>& trail) {
    // The name is a by-value parameter, so the coroutine frame owns a copy; the trail is a
    // reference and must outlive the routine.
    while (true) {
        trail.push_back(name);
        co_await NextFrame{};
    }
}

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // _trail is declared after _runner and so is destroyed first; stopping here ends the
        // routines while the trail they refer to still exists.
        _runner.StopAll();
        Time::Reset();
    }

    void Frame() {
        Time::BeginFrame(0.1f);
        _runner.Tick();
    }

    // The trail of the last frame only.
    std::vector<std::string> FrameTrail() {
        _trail.clear();
        Frame();
        return _trail;
    }

    RoutineRunner _runner;
    std::vector<std::string> _trail;
};

TEST_F(RoutineRunnerTest, HandlesAreDistinctAndNeverZero) {
    const auto a = _runner.Start(Ticker("a", _trail));
    const auto b = _runner.Start(Ticker("b", _trail));
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(b.IsValid());
    EXPECT_NE(a, b);
    EXPECT_FALSE(_runner.IsRunning(RoutineHandle{}));
    EXPECT_EQ(_runner.Count(), 2);
}

TEST_F(RoutineRunnerTest, EmptyRoutineGivesTheInvalidHandle) {
    const auto handle = _runner.Start(Routine{});
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(_runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, ResumesInStartOrder) {
    _runner.Start(Ticker("a", _trail));
    _runner.Start(Ticker("b", _trail));
    _runner.Start(Ticker("c", _trail));
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineRunnerTest, RoutineThatEndsAtOnceIsNotRunning) {
    auto instant = []() -> Routine { co_return; };
    const auto handle = _runner.Start(instant());
    // The body already ran to its end inside Start, yet the handle it gives is a valid one.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(_runner.IsRunning(handle));
    EXPECT_EQ(_runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, StopFromInsideRunsOnlyToTheNextWait) {
    RoutineHandle self;
    // The handle is passed by reference because it is known only after Start returns; the first
    // wait puts off reading it until then. The captured this lives in the lambda object, not in
    // the coroutine frame, so body must outlive the routine's last resume.
    auto body = [this](RoutineHandle& self) -> Routine {
        co_await NextFrame{};
        _runner.Stop(self);
        _trail.push_back("after stop");
        co_await NextFrame{};
        _trail.push_back("never");
    };
    self = _runner.Start(body(self));
    // Stop does not cut the running step short: the entry after it is still written, and the
    // routine goes no further than the next wait.
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"after stop"}));
    EXPECT_FALSE(_runner.IsRunning(self));
    EXPECT_EQ(_runner.Count(), 0);
    EXPECT_TRUE(FrameTrail().empty());
}

TEST_F(RoutineRunnerTest, StoppedDuringATickAreSkippedThatTick) {
    RoutineHandle later;
    RoutineHandle earlier;
    auto stopper = [this](RoutineHandle& first, RoutineHandle& second) -> Routine {
        while (true) {
            co_await NextFrame{};
            _trail.push_back("stopper");
            _runner.Stop(first);
            _runner.Stop(second);
        }
    };
    earlier = _runner.Start(Ticker("earlier", _trail));
    _runner.Start(stopper(earlier, later));
    later = _runner.Start(Ticker("later", _trail));

    // earlier has already run when stopper stops both; later is still to come in this tick and
    // must be skipped.
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"earlier", "stopper"}));
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"stopper"}));
    EXPECT_EQ(_runner.Count(), 1);
}

TEST_F(RoutineRunnerTest, StartedDuringATickRunsAtOnceThenWaitsForTheNextTick) {
    auto spawner = [this]() -> Routine {
        co_await NextFrame{};
        _trail.push_back("spawner");
        _runner.Start(Ticker("child", _trail));
        _trail.push_back("spawner after start");
    };
    _runner.Start(spawner());
    // Start runs the child inline up to its first wait, which puts its entry between the spawner's
    // two. The tick under way does not resume it a second time.
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"spawner", "child", "spawner after start"}));
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"child"}));
}

TEST_F(RoutineRunnerTest, StoppingUnknownOrFinishedHandlesIsHarmless) {
    auto instant = []() -> Routine { co_return; };
    const auto finished = _runner.Start(instant());
    const auto running = _runner.Start(Ticker("a", _trail));
    _runner.Stop(finished);
    _runner.Stop(finished);
    _runner.Stop(RoutineHandle{});
    _runner.Stop(RoutineHandle{12345});
    EXPECT_TRUE(_runner.IsRunning(running));
    _runner.Stop(running);
    _runner.Stop(running);
    EXPECT_EQ(_runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, StopAllDuringATickEndsEveryone) {
    auto stopAll = [this]() -> Routine {
        co_await NextFrame{};
        _runner.StopAll();
        _trail.push_back("stopped all");
    };
    _runner.Start(stopAll());
    _runner.Start(Ticker("b", _trail));
    EXPECT_EQ(FrameTrail(), (std::vector<std::string>{"stopped all"}));
    EXPECT_EQ(_runner.Count(), 0);
    EXPECT_TRUE(FrameTrail().empty());
}

// Stops another routine when its frame is destroyed.
struct StopOnDestroy {
    RoutineRunner& Runner;
    // A reference, since the handle is assigned only after the routine holding this guard has
    // started.
    RoutineHandle& Other;
    ~StopOnDestroy() { Runner.Stop(Other); }
};

TEST_F(RoutineRunnerTest, FrameDestructorMayStopAnotherRoutine) {
    RoutineHandle other;
    auto holder = [this](RoutineHandle& other) -> Routine {
        StopOnDestroy guard{_runner, other};
        co_await WaitForSeconds{100};
    };
    const auto first = _runner.Start(holder(other));
    other = _runner.Start(Ticker("other", _trail));
    // Destroying the first frame runs the guard, which calls Stop again while the outer Stop is
    // still at work, so the runner must bear re-entry.
    _runner.Stop(first);
    EXPECT_FALSE(_runner.IsRunning(other));
    EXPECT_EQ(_runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, DestroyingTheRunnerDestroysItsRoutines) {
    int destroyed = 0;
    struct Counter {
        int& Count;
        ~Counter() { ++Count; }
    };
    auto body = [](int& destroyed) -> Routine {
        Counter counter{destroyed};
        co_await NextFrame{};
    };
    {
        RoutineRunner runner;
        runner.Start(body(destroyed));
        runner.Start(body(destroyed));
    }
    // Both routines were suspended at their wait; destroying their frames runs the destructors of
    // the locals, one count each.
    EXPECT_EQ(destroyed, 2);
}

} // namespace

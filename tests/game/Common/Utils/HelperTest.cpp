#include "Common/Utils/Helper.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::Helper;
using Common::Utils::Rect;
using engine::core::Time;

// ---- Timed routines ----

class HelperTimedRoutine : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Starts the routine in a frame of frameTime seconds and runs frames more frames alike.
    std::vector<float> Run(bool unscaled, float time, float timeScale, float frameTime, int frames) {
        std::vector<float> calls;
        Time::SetTimeScale(timeScale);
        Time::BeginFrame(frameTime);
        const auto record = [&calls](float t) { calls.push_back(t); };
        const auto handle = _runner.Start(unscaled ? Helper::UnscaledTimeCoroutine(time, record)
                                                   : Helper::TimeCoroutine(time, record));
        for (int i = 0; i < frames && _runner.IsRunning(handle); ++i) {
            Time::BeginFrame(frameTime);
            _runner.Tick();
        }
        _stillRunning = _runner.IsRunning(handle);
        _runner.StopAll();
        return calls;
    }

    engine::core::RoutineRunner _runner;
    bool _stillRunning = false;
};

TEST_F(HelperTimedRoutine, ProgressRisesEachFrameAndEndsOnExactlyOne) {
    struct Case {
        bool unscaled;
        float time;
        float timeScale;
        std::vector<float> expected;
        bool ends;
    };
    const Case cases[] = {
        {false, 1, 1, {0, 0.25f, 0.5f, 0.75f, 1}, true},
        {false, 0.5f, 0.5f, {0, 0.25f, 0.5f, 0.75f, 1}, true},  // half speed: 0.125 s a frame
        {false, 0, 1, {1}, true},                                // at once, in the same frame
        {false, 1, 0, {0, 0, 0, 0, 0, 0, 0}, false},             // paused: scaled time stands still
        {true, 1, 0, {0, 0.25f, 0.5f, 0.75f, 1}, true},          // unscaled runs on while paused
        {true, 0, 0, {1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.unscaled, c.time, c.timeScale, 0.25f, 6), c.expected) << c.unscaled << " " << c.time;
        EXPECT_EQ(_stillRunning, !c.ends) << c.unscaled << " " << c.time;
    }
}

// ---- Geometry ----

TEST(Helper, InflateMovesEveryEdgeInwardForPositiveValues) {
    EXPECT_EQ(Helper::Inflate({0, 0, 10, 6}, 1, 2), (Rect{1, 2, 8, 2}));
    EXPECT_EQ(Helper::Inflate({5, 5, 2, 2}, -1, -1), (Rect{4, 4, 4, 4}));
}

TEST(Helper, ToVector3PutsTheSecondComponentOnZ) {
    EXPECT_EQ(Helper::ToVector3({2, -3}), glm::vec3(2, 0, -3));
}

TEST(Helper, TargetRotationLooksAlongTheFlattenedDirection) {
    struct Case {
        glm::vec3 offset;
        bool found;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {{1, 0, 0}, true, {1, 0, 0}},
        {{3, 4, -3}, true, glm::normalize(glm::vec3(1, 0, -1))},
        {{0, 0, -2}, true, {0, 0, -1}},
        {{1e-4f, 0, 0}, true, {1, 0, 0}},      // short but above the noise: normalised first
        {{0.001f, 10, 0}, true, {1, 0, 0}},    // almost straight up, still a heading
        {{1e-6f, 0, 0}, false, {0, 0, 1}},     // too short to trust
        {{0, 5, 0}, false, {0, 0, 1}},         // straight above
        {{1e-6f, 1, 0}, false, {0, 0, 1}},     // flattened to nearly nothing
        {{0, 0, 0}, false, {0, 0, 1}},
    };
    const glm::vec3 target(2, 1, -4);
    for (const Case& c : cases) {
        glm::quat rotation(0, 1, 0, 0);
        EXPECT_EQ(Helper::TryGetTargetRotation(target, target + c.offset, rotation), c.found) << c.offset.x;
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::length(forward - c.forward), 0, 1e-4f) << c.offset.x << " " << c.offset.y;
        EXPECT_NEAR(glm::length(up - glm::vec3(0, 1, 0)), 0, 1e-4f) << c.offset.x;
    }
}

TEST(Helper, IsNearOnlyForTheFourNeighbours) {
    const glm::ivec2 p(3, 3);
    for (const glm::ivec2 q : {glm::ivec2(4, 3), glm::ivec2(2, 3), glm::ivec2(3, 4), glm::ivec2(3, 2)}) {
        EXPECT_TRUE(Helper::IsNear(p, q)) << q.x << "," << q.y;
    }
    for (const glm::ivec2 q : {glm::ivec2(3, 3), glm::ivec2(4, 4), glm::ivec2(5, 3), glm::ivec2(1, 3)}) {
        EXPECT_FALSE(Helper::IsNear(p, q)) << q.x << "," << q.y;
    }
}

TEST(Helper, LerpDeltaClampsAndStepsWhenTheRangeIsEmpty) {
    struct Case {
        float current, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0.5f}, {-1, 0, 10, 0}, {11, 0, 10, 1}, {2.5f, 2, 3, 0.5f},
        {3, 3, 3, 1},  // empty range: no division by zero
        {9, 3, 3, 1},
        {2, 3, 3, 0},
        {4, 5, 3, 0},  // reversed range holds at the low bound
    };
    for (const Case& c : cases) {
        const float delta = Helper::GetLerpDelta(c.current, c.min, c.max);
        EXPECT_FALSE(std::isnan(delta)) << c.current << " " << c.min << " " << c.max;
        EXPECT_FLOAT_EQ(delta, c.expected) << c.current << " " << c.min << " " << c.max;
    }
}

// ---- Texts ----

TEST(Helper, AddColorWrapsTheTextInAnRgbaTag) {
    struct Case {
        glm::vec4 color;
        const char* expected;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#FF0000FF>5</color>"},
        {{0.5f, 0.25f, 1, 0}, "<color=#8040FF00>5</color>"},
        {{2, -1, 0.0039f, 1}, "<color=#FF0001FF>5</color>"},  // clamped, then rounded to 0..255
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::AddColor("5", c.color), c.expected);
}

TEST(Helper, AsTimeFillsMinutesSecondsAndMilliseconds) {
    struct Case {
        float time;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {299.5f, "{0:00}:{1:00}", "04:59"},
        {125.5f, "{0}:{1:00}.{2:000}", "2:05.500"},
        {59.999f, "{0}:{1}:{2}", "0:59:999"},
        {3600.25f, "{0}m{1}s{2}", "60m0s250"},
        {0, "{0:D2}:{1:D2}", "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::AsTime(c.time, c.format), c.expected) << c.time;
}

TEST(Helper, FormatTimeShowsTheTwoLargestParts) {
    using namespace std::chrono;
    struct Case {
        milliseconds span;
        const char* expected;
    };
    const Case cases[] = {
        {days(1) + hours(3), "1d:3h"},
        {days(2) + minutes(5), "2d:0h"},
        {minutes(2) + seconds(5), "2m:5s"},
        {minutes(59) + seconds(59) + milliseconds(900), "59m:59s"},
        {hours(4) + minutes(30) + seconds(10), "4h:30m"},
        {hours(1), "1h:0m"},
        {milliseconds(0), "0m:0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::FormatTime(c.span), c.expected);
}

TEST(Helper, ToIntParsesWholeNumbersAndFallsBackOnlyForEmptyText) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"", 7}, {"42", 42}, {" -13 ", -13}, {"+8", 8}, {"2147483647", 2147483647}, {"-0", 0}};
    for (const Case& c : cases) EXPECT_EQ(Helper::ToInt(c.text, 7), c.expected) << c.text;
    for (const char* bad : {"abc", "12a", "1.5", "+-1", "--1", " ", "-"}) {
        EXPECT_THROW((void)Helper::ToInt(bad, 7), std::invalid_argument) << bad;
    }
    EXPECT_THROW((void)Helper::ToInt("2147483648", 7), std::out_of_range);
}

// ---- Lists ----

TEST(Helper, AddRangeWithoutMatchesAddsEachNewValueOnce) {
    std::vector<int> list{1, 2};
    Helper::AddRangeWithoutMatches(list, std::vector<int>{2, 3, 3, 4, 1});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Helper, RemoveRangeTakesTheFirstOccurrenceOfEach) {
    std::vector<int> list{1, 2, 1, 3};
    Helper::RemoveRange(list, std::vector<int>{1, 3, 5});
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

TEST(Helper, CopyIsIndependentOfItsSource) {
    const std::list<int> source{1, 2, 3};
    std::vector<int> copy = Helper::Copy(source);
    copy[0] = 9;
    EXPECT_EQ(source.front(), 1);
    EXPECT_EQ(copy, (std::vector<int>{9, 2, 3}));
}

TEST(Helper, GetCurrentOrLastFallsBackToTheLastElement) {
    const std::vector<int> list{10, 20, 30};
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 1), 20);
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 3), 30);
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 99), 30);
    EXPECT_THROW((void)Helper::GetCurrentOrLast(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_THROW((void)Helper::GetCurrentOrLast(list, -1), std::out_of_range);
}

TEST(Helper, IsNullOrEmpty) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(Helper::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Helper::IsNullOrEmpty(&empty));
    EXPECT_TRUE(Helper::IsNullOrEmpty(empty));
    EXPECT_FALSE(Helper::IsNullOrEmpty(&one));
}

TEST(Helper, NextFollowsTheFirstOccurrence) {
    struct Case {
        std::vector<int> list;
        int item;
        const int* expected;
    };
    static const int two = 2;
    static const int one = 1;
    const Case cases[] = {
        {{1, 2, 3}, 1, &two},
        {{1, 2, 1, 3}, 1, &two},
        {{1, 2, 3}, 3, nullptr},  // after the last: nothing
        {{1, 2, 3}, 9, &one},     // absent: the first
        {{}, 1, nullptr},
    };
    for (const Case& c : cases) {
        const int* next = Helper::Next(c.list, c.item);
        if (c.expected == nullptr) {
            EXPECT_EQ(next, nullptr) << c.item;
        } else {
            ASSERT_NE(next, nullptr) << c.item;
            EXPECT_EQ(*next, *c.expected) << c.item;
        }
    }
}

TEST(Helper, NextIndexWrapsAtTheEnd) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    EXPECT_EQ(Helper::NextIndex(five, 0), 1);
    EXPECT_EQ(Helper::NextIndex(five, 3), 4);
    EXPECT_EQ(Helper::NextIndex(five, 4), 0);
    EXPECT_EQ(Helper::NextIndex(std::vector<int>{}, 0), 0);
}

TEST(Helper, TakeWhereStopsAtTheLimitAndCountsALimitBelowOneAsOne) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    const auto even = [](int v) { return v % 2 == 0; };
    struct Case {
        int n;
        std::vector<int> expected;
    };
    const Case cases[] = {{0, {2}}, {-3, {2}}, {1, {2}}, {3, {2, 4, 6}}, {10, {2, 4, 6, 8}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::TakeWhere(source, even, c.n), c.expected) << c.n;
        std::vector<int> lazy;
        for (const int v : Helper::TakeWhere(std::list<int>(source.begin(), source.end()), even, c.n)) {
            lazy.push_back(v);
        }
        EXPECT_EQ(lazy, c.expected) << c.n;
    }
    EXPECT_TRUE(Helper::TakeWhere(source, [](int v) { return v > 100; }, 3).empty());
}

TEST(Helper, LazyTakeWhereReadsNoFurtherThanItsLastElement) {
    const std::list<int> source{1, 2, 3, 4, 5, 6};
    int reads = 0;
    auto sequence = Helper::TakeWhere(source, [&reads](int v) { return ++reads, v % 2 == 0; }, 2);
    EXPECT_EQ(reads, 0);  // nothing is read before the walk
    std::vector<int> taken;
    for (const int v : sequence) taken.push_back(v);
    EXPECT_EQ(taken, (std::vector<int>{2, 4}));
    EXPECT_EQ(reads, 4);
}

} // namespace

/*
 * Feeds a wait timer fixed time steps and checks when it ends, what progress it reports and how
 * often the callback runs. Started hands each test a running timer; TryUpdateWait then adds time
 * and returns true if a wait was running when it was called, the call that ends it included.
 */
#include "Common/Times/WaitTimeLogic.h"

#include <gtest/gtest.h>

namespace {

using Common::Times::WaitTimeLogic;

WaitTimeLogic Started(float max) {
    WaitTimeLogic timer;
    timer.Clear();
    timer.SetMaxWaitTime(max);
    timer.Start();
    return timer;
}

TEST(WaitTimeLogic, EndsOnTheUpdateThatReachesTheMaximumAndCallsBackOnce) {
    auto timer = Started(1.0f);
    int calls = 0;
    const auto onEnded = [&] { ++calls; };
    EXPECT_TRUE(timer.TryUpdateWait(0.4f, onEnded));
    EXPECT_TRUE(timer.TryUpdateWait(0.4f, onEnded));
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(timer.GetProgress(), 0.8f, 1e-6f);
    // 0.8 plus 0.4 passes the maximum of 1.0, so this call ends the wait and still returns true.
    EXPECT_TRUE(timer.TryUpdateWait(0.4f, onEnded));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsWait());
    EXPECT_FALSE(timer.TryUpdateWait(0.4f, onEnded));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.GetProgress(), 0.0f);
}

TEST(WaitTimeLogic, ZeroMaximumEndsOnFirstUpdateWhateverTheDelta) {
    for (const float delta : {0.0f, 0.01f, 5.0f}) {
        auto timer = Started(0.0f);
        int calls = 0;
        EXPECT_TRUE(timer.TryUpdateWait(delta, [&] { ++calls; }));
        EXPECT_EQ(calls, 1) << delta;
    }
}

TEST(WaitTimeLogic, ProgressOfARunningWaitWithoutLengthIsDoneNotNaN) {
    auto timer = Started(0.0f);
    // Elapsed time over the maximum would be 0 / 0 here.
    EXPECT_EQ(timer.GetProgress(), 1.0f);
}

TEST(WaitTimeLogic, StartWithoutClearContinuesFromTheAccumulatedTime) {
    auto timer = Started(1.0f);
    timer.TryUpdateWait(0.5f);
    // Dropping the wait flag keeps the 0.5 gathered so far, so another 0.5 reaches 1.0.
    timer.SetIsWait(false);
    timer.Start();
    int calls = 0;
    timer.TryUpdateWait(0.5f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // After a normal end both times are 0 again, so a restart begins from nothing.
    timer.SetMaxWaitTime(1.0f);
    // The maximum has to be set again before this start, or the wait would end on its first
    // update.
    timer.Start();
    timer.TryUpdateWait(0.5f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(timer.CurrentWaitTime(), 0.5f);
}

TEST(WaitTimeLogic, UpdateWithoutCallbackStillEnds) {
    auto timer = Started(0.1f);
    EXPECT_TRUE(timer.TryUpdateWait(0.2f));
    EXPECT_FALSE(timer.IsWait());
}

} // namespace

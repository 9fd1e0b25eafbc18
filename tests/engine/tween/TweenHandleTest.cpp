/*
 * A real TweenManager is ticked by hand, with the scaled time step first and the unscaled one
 * second. Calls on an empty or finished handle must change nothing, and a kill through a live
 * handle must stop its tween at once.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

using engine::tween::TweenHandle;
using engine::tween::TweenManager;

TEST(TweenHandle, DeadOrEmptyHandlesIgnoreEveryCall) {
    TweenManager tweens;
    float value = 0;
    TweenHandle empty;
    TweenHandle finished = tweens.Float(0, 1, 0.1F, [&](float v) { value = v; });
    tweens.Tick(1, 1);
    ASSERT_FLOAT_EQ(value, 1);
    for (TweenHandle* handle : {&empty, &finished}) {
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        handle->SetDelay(1).SetLoops(3).OnComplete([&] { value = -1; });
        handle->Restart();
        handle->Kill(true);
        handle->Complete();
    }
    // A tween revived by the calls above would show here, since its OnComplete writes -1.
    tweens.Tick(1, 1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST(TweenHandle, KillFromAHandleStopsTheTweenAndMakesItInactive) {
    TweenManager tweens;
    float value = 0;
    TweenHandle handle = tweens.Float(0, 10, 1, [&](float v) { value = v; });
    tweens.Tick(0.5F, 0.5F);
    EXPECT_TRUE(handle.IsPlaying());
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
    // No ease is set, so the halfway value is captured instead of being assumed to be 5.
    const float stopped = value;
    tweens.Tick(0.5F, 0.5F);
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace

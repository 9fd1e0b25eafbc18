/*
 * Steps a single ValueTween directly, without a manager, to pin down its timing, loops, callbacks
 * and kill rules. The fixture's value is both what the tween reads its start from and what it
 * writes to, and each callback adds a word to log, so a test can compare the full order of events.
 * Linear ease keeps the expected numbers simple: after t seconds of the default tween, the value
 * is 10 * t.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::ValueTween;

// A float tween from 0 to 10 over 1 s, linear, with every callback logged.
struct TweenTest : testing::Test {
    float value = 0;
    std::vector<std::string> log;
    std::unique_ptr<ValueTween<float>> tween;

    void SetUp() override { tween = Make(10, 1); }

    std::unique_ptr<ValueTween<float>> Make(float to, float duration) {
        // The getter and setter capture the fixture, not a number, so a test can change value
        // before the tween starts and have that change picked up.
        auto t = std::make_unique<ValueTween<float>>([this] { return value; }, [this](const float& v) { value = v; },
                                                     to, duration);
        t->SetEase(Ease::Linear);
        t->OnStart = [this] { log.push_back("start"); };
        t->OnStepComplete = [this] { log.push_back("step"); };
        t->OnComplete = [this] { log.push_back("complete"); };
        t->OnKill = [this] { log.push_back("kill"); };
        return t;
    }
};

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    tween->SetDelay(0.5F);
    tween->Advance(0.4F);
    EXPECT_FALSE(tween->IsStarted());
    value = 2; // changed during the delay: the tween starts from here
    // 0.4 + 0.2 passes the 0.5 s delay by 0.1 s, and that surplus is played in the same call
    // instead of being dropped: a tenth of the way from 2 to 10 is 2.8.
    tween->Advance(0.2F);
    EXPECT_TRUE(tween->IsStarted());
    EXPECT_NEAR(value, 2 + 8 * 0.1F, 1e-4);
    tween->Advance(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_TRUE(tween->IsKilled());
}

TEST_F(TweenTest, NegativeDelayIsNone) {
    tween->SetDelay(-1);
    tween->Advance(0.5F);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, LoopTypesShapeEachLoop) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // At 1.25 s the tween is a quarter into its second loop: Restart gives 2.5 and Yoyo, running
    // backwards, 7.5. Incremental adds 10 for each finished loop, so 1.5 s gives 10 + 5. At 3.0 s
    // Restart must rest on 10 and not wrap to 0, and Yoyo's third loop runs forwards, so it ends
    // on 10 as well.
    const Case cases[] = {
        {LoopType::Restart, 1.25F, 2.5F},  {LoopType::Restart, 3.0F, 10.0F}, {LoopType::Yoyo, 1.25F, 7.5F},
        {LoopType::Yoyo, 3.0F, 10.0F},     {LoopType::Yoyo, 2.0F, 0.0F},     {LoopType::Incremental, 1.5F, 15.0F},
        {LoopType::Incremental, 3.0F, 30.0F},
    };
    for (const auto& c : cases) {
        value = 0;
        auto t = Make(10, 1);
        t->SetLoops(3, c.type);
        t->Goto(c.at);
        EXPECT_NEAR(value, c.expected, 1e-4) << static_cast<int>(c.type) << " at " << c.at;
    }
}

TEST_F(TweenTest, EachLoopEndCallsStepAndTheLastCallsComplete) {
    tween->SetLoops(2);
    tween->Advance(0.6F);
    tween->Advance(0.6F);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step"}));
    // The tween stands at 1.2 s, so this step goes far beyond the end at 2 s. The surplus must not
    // add further loops: one more step, then complete and kill.
    tween->Advance(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    tween->SetLoops(Tween::InfiniteLoops);
    // 50 * 0.25 = 12.5 s, which is twelve whole loops and half of the thirteenth. A quarter is
    // exact in binary, so no rounding builds up.
    for (int i = 0; i < 50; ++i) tween->Advance(0.25F);
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(tween->GetCompletedLoops(), 12);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsComplete) {
    tween->Advance(0.5F);
    tween->Kill();
    tween->Advance(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndOnce) {
    tween->SetLoops(Tween::InfiniteLoops, LoopType::Restart);
    tween->Advance(0.5F);
    // An endless tween has no final loop to jump to, so completing it ends the loop it is in, with
    // a single step call.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, FromJumpsToTheEndValueNowAndReturns) {
    value = 3;
    // From swaps the ends: 10 becomes the start and is written at once, and the 3 read from value
    // becomes the goal. Halfway is 10 - 3.5 = 6.5.
    tween->From();
    EXPECT_FLOAT_EQ(value, 10);
    tween->Advance(0.5F);
    EXPECT_FLOAT_EQ(value, 6.5F);
    tween->Advance(1);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, KeptAliveAfterCompletionItRestarts) {
    tween->SetAutoKill(false);
    tween->Advance(2);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsKilled());
    tween->Advance(1); // a complete tween stands still
    EXPECT_FLOAT_EQ(value, 10);
    tween->Restart();
    // Restart writes the start value itself, before any time passes.
    EXPECT_FLOAT_EQ(value, 0);
    tween->Advance(0.5F);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTween) {
    // The callback kills the tween that is calling it. The fixture still owns the object, so it
    // stays valid until Advance returns. The first step reaches 6 and kills; the second must
    // neither move the value nor log another kill.
    tween->OnUpdate = [this] {
        if (value >= 5) tween->Kill();
    };
    tween->Advance(0.6F);
    tween->Advance(0.6F);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_TRUE(tween->IsKilled());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstStep) {
    auto t = Make(4, 0);
    // Even a step of zero has to finish a zero-length tween, where dividing time by duration would
    // have no meaning.
    t->Advance(0);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_TRUE(t->IsKilled());
}

TEST_F(TweenTest, PausedTweenStandsStill) {
    tween->Advance(0.25F);
    tween->Pause();
    tween->Advance(0.5F);
    EXPECT_FLOAT_EQ(value, 2.5F);
    tween->Play();
    // Time spent paused is not made up later: 0.25 + 0.5 = 0.75 s played.
    tween->Advance(0.5F);
    EXPECT_FLOAT_EQ(value, 7.5F);
}

} // namespace

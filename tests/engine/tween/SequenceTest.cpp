/*
 * Drives a Sequence by hand with Advance and checks the values its inner tweens write, so no real
 * time is involved. The fixture supplies tweens that write into its array and log their
 * completion. Tests place them on the timeline by appending, joining or inserting, then compare
 * positions, callback order and lifetime.
 */
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::ValueTween;

// Three linear float tweens 0 -> 10 of 1 s each, on values a, b, c.
struct SequenceTest : testing::Test {
    float values[3] = {0, 0, 0};
    std::vector<std::string> log;
    // Declared last so that it is destroyed first, while the values and log used by its callbacks
    // still exist.
    Sequence sequence;

    // The tween gets a getter rather than a start value, and index is captured by copy because the
    // callbacks outlive this call.
    std::shared_ptr<ValueTween<float>> Part(int index, float to = 10, float duration = 1) {
        auto t = std::make_shared<ValueTween<float>>([this, index] { return values[index]; },
                                                     [this, index](const float& v) { values[index] = v; }, to, duration);
        t->SetEase(Ease::Linear);
        t->OnComplete = [this, index] { log.push_back("done" + std::to_string(index)); };
        return t;
    }
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndJoinTogether) {
    sequence.Append(Part(0));
    sequence.Append(Part(1));
    sequence.Join(Part(2));
    // Tween 0 fills second 0 to 1, and tweens 1 and 2 share second 1 to 2.
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2);
    sequence.Advance(0.5F);
    EXPECT_FLOAT_EQ(values[0], 5);
    EXPECT_FLOAT_EQ(values[1], 0);
    // This step crosses a boundary: at 1.5 s the first tween must land on 10 and the other two
    // receive the remaining half second.
    sequence.Advance(1);
    EXPECT_FLOAT_EQ(values[0], 10);
    EXPECT_FLOAT_EQ(values[1], 5);
    EXPECT_FLOAT_EQ(values[2], 5);
    sequence.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"done0", "done1", "done2"}));
    EXPECT_TRUE(sequence.IsKilled());
}

TEST_F(SequenceTest, InnerDelaysCountOnTheTimelineAndTheSequenceDelayDelaysAll) {
    auto late = Part(1);
    late->SetDelay(0.5F);
    sequence.Append(Part(0));
    sequence.Append(late);
    sequence.SetDelay(1);
    // 1 s sequence delay, 1 s first tween, 0.5 s inner delay and 1 s second tween.
    EXPECT_FLOAT_EQ(sequence.GetFullDuration(), 3.5F);
    sequence.Advance(1.5F);
    EXPECT_FLOAT_EQ(values[0], 5);
    // Total 2.75 s: less the delay that is 1.75 s on the timeline, and the late tween began at 1.5
    // s, so it is a quarter done.
    sequence.Advance(1.25F);
    EXPECT_FLOAT_EQ(values[1], 2.5F);
}

TEST_F(SequenceTest, IntervalsCallbacksAndInsert) {
    sequence.AppendInterval(1);
    sequence.AppendCallback([this] { log.push_back("cb@1"); });
    sequence.Append(Part(0));
    sequence.Insert(0, Part(1, 4, 0.5F));
    sequence.InsertCallback(0, [this] { log.push_back("cb@0"); });
    // Moves everything already placed by 0.5 s: the inserted tween now runs from 0.5 to 1, "cb@1"
    // fires at 1.5, and tween 0 runs from 1.5 to 2.5.
    sequence.PrependInterval(0.5F);
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2.5F);
    sequence.Advance(0.25F);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(values[1], 0);
    sequence.Advance(0.5F);
    // At 0.75 s the tween is 0.25 s into its 0.5 s, half of the way to 4.
    EXPECT_FLOAT_EQ(values[1], 2);
    sequence.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0", "done1", "cb@1"}));
    EXPECT_FLOAT_EQ(values[0], 2.5F);
}

TEST_F(SequenceTest, CallbacksFireOncePerLoopAndLoopsReplayFromTheStartValues) {
    sequence.Append(Part(0));
    sequence.AppendCallback([this] { log.push_back("end"); });
    sequence.SetLoops(3);
    int steps = 0;
    sequence.OnStepComplete = [&steps] { ++steps; };
    // One step finishes the first loop and plays half of the second, so the end callback and the
    // rewind both happen inside it.
    sequence.Advance(1.5F);
    EXPECT_FLOAT_EQ(values[0], 5); // replays from 0, not from 10
    sequence.Advance(1.0F);
    EXPECT_FLOAT_EQ(values[0], 5);
    sequence.Advance(1.0F);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 3);
}

TEST_F(SequenceTest, KeptAliveAfterCompletionUntilKilled) {
    sequence.Append(Part(0));
    sequence.SetAutoKill(false);
    sequence.Advance(2);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_FALSE(sequence.IsKilled());
    sequence.Restart();
    // Restart puts the start value back at once, before any further Advance.
    EXPECT_FLOAT_EQ(values[0], 0);
    sequence.Advance(0.5F);
    EXPECT_FLOAT_EQ(values[0], 5);
    sequence.Kill();
    EXPECT_TRUE(sequence.IsKilled());
}

TEST_F(SequenceTest, FromHasNoEffectOnASequence) {
    sequence.Append(Part(0));
    sequence.From();
    sequence.Advance(0.5F);
    EXPECT_FLOAT_EQ(values[0], 5);
}

TEST_F(SequenceTest, RefusesTweensItCannotOwn) {
    auto part = Part(0);
    sequence.Append(part);
    Sequence other;
    // The tween already belongs to the first sequence, and a second owner would advance it twice.
    EXPECT_THROW(other.Append(part), std::logic_error);
    EXPECT_THROW(sequence.Append(nullptr), std::logic_error);
    auto killed = Part(1);
    killed->Kill();
    EXPECT_THROW(sequence.Append(killed), std::logic_error);
}

TEST_F(SequenceTest, EndlessInnerTweenCountsOneLoop) {
    auto endless = Part(0);
    endless->SetLoops(Tween::InfiniteLoops);
    sequence.Append(endless);
    sequence.Append(Part(1));
    // An endless tween would otherwise leave no finite start for the next one; counted as one loop
    // it takes 1 s, giving 1 + 1 = 2.
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2);
}

} // namespace

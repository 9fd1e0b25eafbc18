/*
 * Checks the frame clock: clamping and scaling of a frame's delta, running totals, smoothing, and
 * the delta reported inside a fixed step. Time is static state shared by the tests, so the fixture
 * resets it around each one. The deltas are passed to BeginFrame by hand, so no result depends on
 * real time.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::core::Time;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, ResetRestoresDefaults) {
    Time::SetTimeScale(3);
    Time::SetFixedDeltaTime(0.5f);
    Time::SetMaximumDeltaTime(2);
    Time::BeginFrame(0.1f);
    // The step is left open on purpose: Reset has to leave fixed-step mode too, as the last
    // expectation checks.
    Time::BeginFixedStep();

    Time::Reset();

    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0);
    EXPECT_EQ(Time::TimeSinceStart(), 0);
    EXPECT_EQ(Time::UnscaledTimeSinceStart(), 0);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(TimeTest, FrameDeltaIsClampedThenScaled) {
    struct Case {
        const char* name;
        float scale;
        float input;
        float unscaled;
        float scaled;
    };
    // The order matters in the long frame: 5 is clamped to the default maximum of 1/3 and then
    // doubled to 2/3. Scaling first would give 10 and then a clamped 1/3.
    const Case cases[] = {
        {"plain frame", 1, 0.016f, 0.016f, 0.016f},
        {"double speed", 2, 0.25f, 0.25f, 0.5f},
        {"paused", 0, 0.25f, 0.25f, 0},
        {"negative scale pauses", -1, 0.25f, 0.25f, 0},
        {"long frame clamped before scaling", 2, 5, 1.0f / 3.0f, 2.0f / 3.0f},
        {"negative frame is empty", 1, -0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The totals add up over frames, so they equal a single frame's delta only when each case
        // starts from zero.
        Time::Reset();
        Time::SetTimeScale(c.scale);
        Time::BeginFrame(c.input);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaled);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scaled);
        EXPECT_FLOAT_EQ(Time::TimeSinceStart(), c.scaled);
        EXPECT_FLOAT_EQ(Time::UnscaledTimeSinceStart(), c.unscaled);
        EXPECT_EQ(Time::FrameCount(), 1);
    }
}

TEST_F(TimeTest, ScaledAndRealTimeAccumulateApartAcrossScaleChanges) {
    Time::BeginFrame(0.25f);
    Time::SetTimeScale(0);
    Time::BeginFrame(0.25f);
    Time::BeginFrame(0.25f);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.25f);

    // The first frame adds 0.25 at scale 1, the two paused frames add 0, and the last adds 0.25 *
    // 0.5 = 0.125. Real time takes all four frames in full.
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledTimeSinceStart(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 4);
}

TEST_F(TimeTest, MaximumDeltaTimeChangesTheClamp) {
    Time::SetMaximumDeltaTime(0.05f);
    Time::BeginFrame(0.2f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
    Time::SetMaximumDeltaTime(-1);
    EXPECT_EQ(Time::MaximumDeltaTime(), 0);
}

TEST_F(TimeTest, SmoothDeltaStartsAtFirstFrameAndApproachesANewRate) {
    Time::BeginFrame(0.01f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.01f);

    float previous = Time::SmoothDeltaTime();
    for (int i = 0; i < 40; ++i) {
        Time::BeginFrame(0.05f);
        const float smooth = Time::SmoothDeltaTime();
        // Strictly greater on each of the 40 frames, and never above the target: the average must
        // close in on 0.05 without stalling or overshooting.
        EXPECT_GT(smooth, previous);
        EXPECT_LE(smooth, 0.05f);
        previous = smooth;
    }
    EXPECT_NEAR(previous, 0.05f, 1e-4f);
}

TEST_F(TimeTest, SmoothDeltaFollowsScaledTime) {
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0);
}

TEST_F(TimeTest, FixedStepReportsScaledFixedDelta) {
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.04f);
    Time::BeginFrame(0.1f);

    Time::BeginFixedStep();
    EXPECT_TRUE(Time::InFixedStep());
    // Inside the step the delta is 0.04 * 0.5 = 0.02, while the unscaled delta still belongs to
    // the frame. After EndFixedStep the frame's own 0.1 * 0.5 = 0.05 is back.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::EndFixedStep();

    EXPECT_FALSE(Time::InFixedStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

TEST_F(TimeTest, NonPositiveFixedStepIsIgnored) {
    Time::SetFixedDeltaTime(0);
    Time::SetFixedDeltaTime(-0.1f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

} // namespace

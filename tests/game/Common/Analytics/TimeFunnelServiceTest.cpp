/*
 * Checks how saved play time is turned into funnel events. Initialize() derives the starting index
 * from the play time in the save record, so the record has to be filled before it. After that
 * AddPlayTime(), or Tick() with the engine's frame time, raises the saved total and sends at most
 * one event a call through the proxy. SentTimes() reads those events back from the recording
 * product service.
 */
#include "Common/Analytics/TimeFunnelService.h"

#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AnalyticsTesting::AnalyticsTestApp;
using Common::Analytics::TimeFunnelService;

// The "time stamp" of each funnel event sent so far.
std::vector<int> SentTimes(const AnalyticsTestApp& app) {
    // Also fails the test when an event of another kind was sent, so the lists compared below hold
    // funnel times alone.
    std::vector<int> times;
    for (const auto& [name, fields] : app.Product.Events) {
        EXPECT_EQ(name, "Time funnel");
        times.push_back(std::get<std::int32_t>(fields.at(0).second));
    }
    return times;
}

TEST(TimeFunnelService, TheIndexStartsAtTheLastThresholdTheSavedPlayTimeHasPassed) {
    // The index equals the number of thresholds reached, and reaching one exactly counts: 28799
    // gives 11, 28800 gives 12. Beyond the last threshold it stays at 12.
    const struct {
        double Played;
        int Index;
    } cases[] = {{0, 0}, {0.5, 0}, {1, 1}, {29.9, 1}, {45, 2}, {60, 3}, {28799, 11}, {28800, 12}, {1e9, 12}};
    for (const auto& c : cases) {
        AnalyticsTestApp app;
        app.Save().StatisticState.TotalTimeInGameInSeconds = c.Played;
        TimeFunnelService funnel(app.State, *app.Proxy);
        funnel.Initialize();
        EXPECT_EQ(funnel.LastSendTimeIndex(), c.Index) << c.Played;
    }
}

TEST(TimeFunnelService, ReportsEachThresholdOnceAtMostOneAFrame) {
    AnalyticsTestApp app;
    app.Save().StatisticState.TotalTimeInGameInSeconds = 45;
    TimeFunnelService funnel(app.State, *app.Proxy);
    funnel.Initialize();
    // 45 + 10 = 55, still short of 60.
    funnel.AddPlayTime(10);
    EXPECT_TRUE(SentTimes(app).empty());
    // 55 -> 125 passes 60 and 120: the lower now, the higher the next frame.
    funnel.AddPlayTime(70);
    EXPECT_EQ(SentTimes(app), std::vector<int>{60});
    // The tiny step crosses nothing itself; it sends the 120 left over from the step before.
    funnel.AddPlayTime(0.01);
    EXPECT_EQ(SentTimes(app), (std::vector<int>{60, 120}));
    funnel.AddPlayTime(0.01);
    EXPECT_EQ(SentTimes(app), (std::vector<int>{60, 120}));
    EXPECT_DOUBLE_EQ(app.Save().StatisticState.TotalTimeInGameInSeconds, 125.02);
}

TEST(TimeFunnelService, AfterTheLastThresholdNothingMoreIsSentButTimeStillCounts) {
    AnalyticsTestApp app;
    app.Save().StatisticState.TotalTimeInGameInSeconds = 28799.5;
    TimeFunnelService funnel(app.State, *app.Proxy);
    funnel.Initialize();
    // The total becomes 28800.5, but the event carries the threshold, 28800.
    funnel.AddPlayTime(1);
    EXPECT_EQ(SentTimes(app), std::vector<int>{28800});
    for (int i = 0; i < 5; ++i) funnel.AddPlayTime(100000);
    EXPECT_EQ(SentTimes(app), std::vector<int>{28800});
    // 28800.5 + 5 * 100000.
    EXPECT_DOUBLE_EQ(app.Save().StatisticState.TotalTimeInGameInSeconds, 528800.5);
}

// Play time is real time: a paused game (time scale 0) still counts, and the editor still counts.
TEST(TimeFunnelService, ThePlayTimeGrowsByRealTimeWhilePausedAndInTheEditor) {
    for (const bool editor : {false, true}) {
        AnalyticsTestApp app(editor);
        TimeFunnelService funnel(app.State, *app.Proxy);
        funnel.Initialize();
        engine::core::Time::SetTimeScale(0);
        // Sixty frames of 1/60 second make one second of real time, enough for the first threshold
        // at 1.
        for (int i = 0; i < 60; ++i) {
            engine::core::Time::BeginFrame(1.0f / 60);
            funnel.Tick();
        }
        EXPECT_NEAR(app.Save().StatisticState.TotalTimeInGameInSeconds, 1.0, 1e-4) << editor;
        // In the editor the index moves on as usual, but no event comes out at the product
        // service.
        EXPECT_EQ(app.Product.Events.size(), editor ? 0u : 1u) << editor;
        EXPECT_EQ(funnel.LastSendTimeIndex(), 1) << editor;
        engine::core::Time::Reset();
    }
}

} // namespace

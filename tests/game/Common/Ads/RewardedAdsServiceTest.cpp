/*
 * Follows rewarded requests from the call to their end over a simulated mediation, mostly as on a
 * device and once as in the editor. Time advances only through the app's Play methods, and the
 * tests lean on a load taking about one second: a request at 1.5 s finds the first loads finished.
 * They check who gets the grant, which counters and events result, whether the game pauses, and
 * how failed loads are retried. The last test covers the settings key and the debug lines of the
 * base ads service.
 */
#include "Common/Ads/RewardedAdsService.h"

#include "game/Common/Ads/AdsTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AdsTesting::AdsTestApp;
using engine::services::AdKind;

// Keeps only the two events about showing an advertisement, in the order they were sent, so other
// analytics cannot disturb the comparison.
std::vector<std::string> AdEvents(const AdsTestApp& app) {
    auto names = app.EventNames();
    std::erase_if(names, [](const std::string& name) { return name != "RV_tryshow" && name != "RewardShow"; });
    return names;
}

// One request against the mediation stand-in on a device, from the request to well after the
// advertisement has gone.
TEST(RewardedAdsService, ARequestEndsAsTheMediationCallbacksDecide) {
    const struct {
        const char* Name;
        bool RewardedLoads;
        bool InterstitialLoads;
        bool RewardedDisplayFails;
        float RequestAt;
        int Granted;
        int RewardedCounter;
        int InterstitialCounter;
        int FailedToDisplay;
        int Failed;
        bool PausedWhilePlaying;
        std::vector<std::string> Events;
    } cases[] = {
        {"a rewarded video is watched", true, true, false, 1.5F, 1, 1, 0, 0, 0, true, {"RV_tryshow", "RewardShow"}},
        {"an interstitial stands in", false, true, false, 1.5F, 1, 1, 1, 0, 0, true, {"RV_tryshow", "RewardShow"}},
        // The rewarded reload at 3 s fails at 4 s while the fallback plays: it keeps its grant and
        // its pause ends.
        {"a rewarded load fails while the fallback plays", false, true, false, 3.5F, 1, 1, 1, 0, 0, true,
         {"RV_tryshow", "RewardShow"}},
        {"neither kind is ready", false, false, false, 1.5F, 0, 0, 0, 0, 1, false, {"RV_tryshow"}},
        {"the rewarded video fails to display", true, true, true, 1.5F, 1, 1, 1, 1, 0, true,
         {"RV_tryshow", "RewardShow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AdsTestApp app;
        // Set before any frame has been played, so that the first loads already end as the case
        // demands.
        app.Mediation.SetLoadsSucceed(AdKind::Rewarded, c.RewardedLoads);
        app.Mediation.SetLoadsSucceed(AdKind::Interstitial, c.InterstitialLoads);
        app.Mediation.SetDisplayFails(AdKind::Rewarded, c.RewardedDisplayFails);
        int tooltips = 0;
        const engine::core::ScopedConnection tooltip = app.Interstitial->OnShowAdsNotReadyTooltip.Connect([&] { ++tooltips; });
        app.PlayUntil(c.RequestAt);
        app.Rewarded->ShowRewardedIfPossible(app.Request());
        // One second in, the advertisement is still on screen: the game must be paused and nothing
        // granted yet. The five seconds that follow cover the rest of it and the next load.
        app.Play(1);
        EXPECT_EQ(app.Pause.Paused(), c.PausedWhilePlaying);
        EXPECT_TRUE(app.Granted.empty()) << "granted before the advertisement ended";
        app.Play(5);
        EXPECT_FALSE(app.Pause.Paused());
        EXPECT_EQ(static_cast<int>(app.Granted.size()), c.Granted);
        EXPECT_EQ(app.Statistic().RewardedAdsCounter, c.RewardedCounter);
        EXPECT_EQ(app.Statistic().InterstitialAdsCounter, c.InterstitialCounter);
        EXPECT_EQ(app.Statistic().RewardedFailedToDisplayAdsCounter, c.FailedToDisplay);
        EXPECT_EQ(app.Failed, c.Failed);
        // The tooltip belongs to the same outcome as the failure callback, so one number serves
        // for both.
        EXPECT_EQ(tooltips, c.Failed);
        EXPECT_EQ(AdEvents(app), c.Events);
        EXPECT_EQ(app.Ads->InFlight(), nullptr);
        // The next interstitial has loaded again after one was shown.
        EXPECT_EQ(app.Mediation.IsInterstitialReady("is-unit"), c.InterstitialLoads);
    }
}

TEST(RewardedAdsService, AfterAVideoIsHiddenTheNextRequestShowsAVideoToo) {
    AdsTestApp app;
    app.PlayUntil(1.5F);
    app.Rewarded->ShowRewardedIfPossible(app.Request("BuyEnergy", "refill"));
    // Long enough for the video to end and the next one to load. Were it not ready, or the first
    // request still in flight, an interstitial would stand in and its counter would not stay 0.
    app.Play(5);
    app.Rewarded->ShowRewardedIfPossible(app.Request("OpenShopChest", "chest"));
    app.Play(5);
    EXPECT_EQ(app.Granted, (std::vector<std::string>{"refill", "chest"}));
    EXPECT_EQ(app.Statistic().RewardedAdsCounter, 2);
    EXPECT_EQ(app.Statistic().InterstitialAdsCounter, 0);
    EXPECT_GT(app.Statistic().LastRewardedShowTime, 0);
}

TEST(RewardedAdsService, AVideoClosedBeforeItsRewardGrantsNothingAndEndsThePause) {
    AdsTestApp app;
    app.PlayUntil(1.5F);
    app.Rewarded->ShowRewardedIfPossible(app.Request());
    app.Play(0.5F);
    ASSERT_TRUE(app.Pause.Paused());
    // Called half a second into playback, before any reward. It must end the pause and empty the
    // flight at once, without waiting for another frame.
    app.Rewarded->DismissedRewardedVideo();
    EXPECT_FALSE(app.Pause.Paused());
    EXPECT_EQ(app.Ads->InFlight(), nullptr);
    // Plays on past the video's normal end to show that nothing is granted later. Closing early is
    // not a failure either, so Failed stays 0.
    app.Play(5);
    EXPECT_TRUE(app.Granted.empty());
    EXPECT_EQ(app.Failed, 0);
}

TEST(RewardedAdsService, FailedLoadsBackOffOnRealTimeAndASuccessResetsTheDelay) {
    // The wait doubles from 2 seconds and stops at 64: attempt 6 gives 64, and attempts 7 and 8
    // stay there instead of reaching 128 and 256. Powers of two are exact in a float, so plain
    // equality works.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) {
        EXPECT_EQ(Common::Ads::RetryDelaySeconds(attempt), expected[attempt - 1]) << attempt;
    }

    AdsTestApp app;
    app.Mediation.SetLoadsSucceed(AdKind::Rewarded, false);
    // The game's pause does not slow the waits.
    app.Pause.StartPause("test");
    // Loads start at about 0, 3 (1 s load + 2 s), 8 (+1 + 4) and 17 (+1 + 8).
    const struct {
        float At;
        int Loads;
    } loads[] = {{0.5F, 1}, {2.9F, 1}, {3.2F, 2}, {7.9F, 2}, {8.2F, 3}, {16.9F, 3}, {17.2F, 4}};
    // Each retry is sampled shortly before and shortly after it is due, so one that comes too
    // early fails as surely as one that comes too late. At 2.9 s there is one load, at 3.2 s two.
    for (const auto& l : loads) {
        app.PlayUntil(l.At);
        EXPECT_EQ(app.Mediation.LoadsStarted(AdKind::Rewarded), l.Loads) << "at " << l.At;
    }
    // Three loads have failed, at about 1, 4 and 9 s. The fourth, begun at about 17 s, is still
    // running, so the switch to success below decides how it ends at about 18 s.
    EXPECT_EQ(app.Rewarded->RetryAttempt(), 3);
    app.Mediation.SetLoadsSucceed(AdKind::Rewarded, true);
    app.PlayUntil(18.5F);
    EXPECT_TRUE(app.Mediation.IsRewardedAdReady("rv-unit"));
    EXPECT_EQ(app.Rewarded->RetryAttempt(), 0);
}

TEST(RewardedAdsService, ADisplayFailureReloadsAtOnceAndLeavesTheBackOffAlone) {
    AdsTestApp app;
    app.PlayUntil(1.5F);
    // Switched on only after the video has loaded, so that the failure hits the display and not
    // the load.
    app.Mediation.SetDisplayFails(AdKind::Rewarded, true);
    const int loadsBefore = app.Mediation.LoadsStarted(AdKind::Rewarded);
    app.Rewarded->ShowRewardedIfPossible(app.Request());
    // Three frames are 0.05 s, far less than the shortest retry wait of 2 s. A reload seen by then
    // cannot have gone through the back-off.
    app.Play(3 * AdsTestApp::Frame);
    EXPECT_EQ(app.Mediation.LoadsStarted(AdKind::Rewarded), loadsBefore + 1);
    EXPECT_EQ(app.Rewarded->RetryAttempt(), 0);
    EXPECT_EQ(app.Statistic().RewardedFailedToDisplayAdsCounter, 1);
}

TEST(RewardedAdsService, InTheEditorTheSubstituteDecidesAndNothingPauses) {
    AdsTestApp app(true);
    int fakeRewarded = 0;
    int fakeInterstitial = 0;
    const engine::core::ScopedConnection r = app.Rewarded->OnFakeAdsActivated.Connect([&] { ++fakeRewarded; });
    const engine::core::ScopedConnection i = app.Interstitial->OnFakeAdsActivated.Connect([&] { ++fakeInterstitial; });
    // Nothing has loaded yet, but in the editor both kinds count as ready.
    app.Rewarded->ShowRewardedIfPossible(app.Request("OpenShopChest", "first"));
    EXPECT_EQ(fakeRewarded, 1);
    EXPECT_FALSE(app.Pause.Paused());
    // Plays the part of the substitute window: completing grants the reward, and dismissing then
    // takes the emptied request out of flight.
    app.Rewarded->CompleteRewardedVideo();
    app.Rewarded->DismissedRewardedVideo();
    EXPECT_EQ(app.Granted, (std::vector<std::string>{"first"}));
    EXPECT_EQ(app.Ads->InFlight(), nullptr);

    // A request while another is in flight empties the first and stands in as an interstitial.
    const auto first = app.Request("OpenShopChest", "lost");
    app.Rewarded->ShowRewardedIfPossible(first);
    app.Rewarded->ShowRewardedIfPossible(app.Request("OpenShopChest", "second"));
    EXPECT_FALSE(first->OnSuccessfully);
    EXPECT_EQ(fakeInterstitial, 1);
    app.Interstitial->CompleteInterstitial();
    EXPECT_EQ(app.Granted, (std::vector<std::string>{"first", "second"}));
    // "first" and "second" both count as rewarded, but only "second" was served by an
    // interstitial. "lost" adds to neither counter.
    EXPECT_EQ(app.Statistic().RewardedAdsCounter, 2);
    EXPECT_EQ(app.Statistic().InterstitialAdsCounter, 1);
    EXPECT_FALSE(app.Pause.Paused());
}

TEST(AdsService, TheKeyReachesTheMediationOnlyAndTheDebugLinesFollowTheSettings) {
    for (const bool debugging : {false, true}) {
        SCOPED_TRACE(debugging);
        // Created before the app so that lines written during start-up are captured too.
        engine::core::RecordingLog log;
        AdsTestApp app(false, debugging);
        app.PlayUntil(1.5F);
        app.Rewarded->ShowRewardedIfPossible(app.Request());
        app.Play(5);
        EXPECT_TRUE(app.Mediation.HasKey());
        EXPECT_EQ(app.Mediation.TestDevices(), (std::vector<std::string>{"dev-1"}));
        EXPECT_EQ(log.Contains(engine::core::LogLevel::Message, "Kestrum Sdk initialised: DoesNotApply"), debugging);
        EXPECT_EQ(log.Contains(engine::core::LogLevel::Message, "Ombra SDK rewarded loaded id:rv-unit"), debugging);
        // The key must be absent in both modes, including the one that writes the additional debug
        // lines. HasKey above shows that the mediation did receive it.
        for (const auto& [level, text] : log.Entries()) EXPECT_EQ(text.find(AdsTestApp::Key), std::string::npos) << text;
    }
}

} // namespace

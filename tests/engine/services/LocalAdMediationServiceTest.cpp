/*
 * Checks the timing and order of ad events by driving the service with ticks of a tenth of a
 * second. Recorder subscribes to its signals and writes down each event with the frame it arrived
 * in, so a test can compare one list that fixes both order and delay.
 */
#include "engine/services/LocalAdMediationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::services::AdErrorCode;
using engine::services::AdKind;
using engine::services::LocalAdMediationService;

// Everything the stand-in raises, in order, with the second it came.
struct Recorder {
    explicit Recorder(LocalAdMediationService& m) : mediation(m) {
        // The handlers capture this, so a Recorder must stay where it was built.
        const auto add = [this](std::string what) { return [this, what](const std::string&) { Log(what); }; };
        const auto addCode = [this](std::string what) {
            return [this, what](const std::string&, AdErrorCode code) { Log(what + " " + engine::services::ToString(code)); };
        };
        connections.emplace_back(m.OnInitialized.Connect([this](const auto&) { Log("initialised"); }));
        connections.emplace_back(m.Rewarded.OnLoaded.Connect(add("rewarded loaded")));
        connections.emplace_back(m.Rewarded.OnLoadFailed.Connect(addCode("rewarded load failed")));
        connections.emplace_back(m.Rewarded.OnDisplayFailed.Connect(addCode("rewarded display failed")));
        connections.emplace_back(m.Rewarded.OnDisplayed.Connect(add("rewarded displayed")));
        connections.emplace_back(m.Rewarded.OnHidden.Connect(add("rewarded hidden")));
        connections.emplace_back(m.OnRewardReceived.Connect(add("reward received")));
        connections.emplace_back(m.Interstitial.OnLoaded.Connect(add("interstitial loaded")));
        connections.emplace_back(m.Interstitial.OnHidden.Connect(add("interstitial hidden")));
    }
    void Log(const std::string& what) { events.push_back(std::to_string(frame) + ": " + what); }
    // Frames of 0.1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the tick, so an event raised in the first tick is logged as frame 1.
            ++frame;
            mediation.Tick(0.1F);
        }
    }

    LocalAdMediationService& mediation;
    int frame = 0;
    std::vector<std::string> events;
    std::vector<engine::core::ScopedConnection> connections;
};

TEST(LocalAdMediationService, StartsNextFrameLoadsInASecondAndPlaysForThree) {
    LocalAdMediationService mediation;
    Recorder r(mediation);
    mediation.Initialize();
    EXPECT_TRUE(r.events.empty()) << "answered inside the call";
    r.Frames(2);
    // Loads asked for after frame 2 take ten ticks and end in frame 12. The ad is shown after
    // frame 13, appears in frame 15, and is rewarded and hidden in frame 43, thirty ticks after
    // the call.
    mediation.LoadRewardedAd("rv");
    mediation.LoadInterstitial("is");
    r.Frames(11);
    EXPECT_TRUE(mediation.IsRewardedAdReady("rv"));
    mediation.ShowRewardedAd("rv");
    // The ad counts as used as soon as it is shown, before its displayed event.
    EXPECT_FALSE(mediation.IsRewardedAdReady("rv"));
    r.Frames(31);
    EXPECT_EQ(r.events, (std::vector<std::string>{"2: initialised", "12: rewarded loaded", "12: interstitial loaded",
                                                  "15: rewarded displayed", "43: reward received", "43: rewarded hidden"}));
}

TEST(LocalAdMediationService, LoadsFailWhileNotReadyAndDisplayFailuresUseTheAdUp) {
    LocalAdMediationService mediation;
    Recorder r(mediation);
    // Only the flag at the end of a load counts.
    mediation.LoadRewardedAd("rv");
    // The load runs without Initialize and ends in frame 10; the flag turns false after frame 5,
    // while it is under way, and is set back only after the result.
    r.Frames(5);
    mediation.SetLoadsSucceed(AdKind::Rewarded, false);
    r.Frames(6);
    mediation.SetLoadsSucceed(AdKind::Rewarded, true);
    mediation.LoadRewardedAd("rv");
    r.Frames(11);
    mediation.SetDisplayFails(AdKind::Rewarded, true);
    mediation.ShowRewardedAd("rv");
    r.Frames(2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"10: rewarded load failed NoFill", "21: rewarded loaded",
                                                  "24: rewarded display failed DisplayFailed"}));
    EXPECT_FALSE(mediation.IsRewardedAdReady("rv"));
}

} // namespace

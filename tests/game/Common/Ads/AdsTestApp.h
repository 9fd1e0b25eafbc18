/*
 * Wires the ads services to test doubles and lets a test move time forward by hand, so loads,
 * retries and playback happen only while Play runs. The constructor builds the base ads service,
 * then the two kinds of advertisement, then the services that listen to them, and initialises the
 * base last. The destructor takes them down from the listeners inwards. Tests make requests with
 * Request and read the outcome from the grant list, the failure count, the saved statistics and
 * the event names.
 */
#pragma once
// The project's ads services over the local mediation stand-in, a pause service and recording
// analytics, stepped frame by frame in real time.
#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "Common/Ads/ActivateInterstitialInsteadRewardedService.h"
#include "Common/Ads/AdsAnalyticsServices.h"
#include "Common/Ads/AdsPauseServices.h"
#include "Common/Ads/AdsService.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Pauses/PauseService.h"
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/services/LocalAdMediationService.h"

#include <memory>
#include <string>
#include <vector>

namespace AdsTesting {

// Routines started by the services wait here until Play ticks them. The runner is public so that
// the app can also stop what is left at the end.
class TestRunner final : public Infrastructure::ICoroutineRunner {
public:
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return Routines.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { Routines.Stop(handle); }
    engine::core::RoutineRunner Routines;
};

// The last entry names the asset whose content the constructor supplies, so the two names have to
// agree.
inline constexpr const char* AdsSettingsJson = R"({
  "AnalyticsSettings": "AnalyticsSettings", "EnergyConfig": "EnergyConfig", "LevelsConfig": "Levels/Levels",
  "AdsSettings": "AdsSettings"})";

class AdsTestApp {
public:
    static constexpr float Frame = 1.0F / 60;

    // Must stay equal to the key in the settings text below. Tests search the log for it, and a
    // differing value would make that search pass without checking anything.
    static constexpr const char* Key = "kestrum-secret-77";

    // By default the app behaves as on a device, where the mediation decides how a request ends.
    // With isEditor the substitute windows or the test itself must complete it.
    explicit AdsTestApp(bool isEditor = false, bool debugging = false)
        : Analytics(isEditor, AdsSettingsJson,
                    {{"AdsSettings", std::string(R"({"IsAdsDebugging": )") + (debugging ? "true" : "false") +
                                         R"(, "KestrumSDKKey": "kestrum-secret-77", "TestDevices": ["dev-1"],
              "Android_RewardedAdUnitId": "rv-unit", "Android_InterstitialAdUnitId": "is-unit"})"}}) {
        engine::core::Time::Reset();
        Pause.Initialize();
        Ads = std::make_unique<Common::Ads::AdsService>(*Analytics.Assets, Mediation, *Analytics.App);
        Interstitial = std::make_unique<Common::Ads::InterstitialAdsService>(*Ads, Runner);
        Rewarded = std::make_unique<Common::Ads::RewardedAdsService>(*Ads, Runner, *Analytics.Proxy);
        Fallback = std::make_unique<Common::Ads::ActivateInterstitialInsteadRewardedService>(*Rewarded, *Interstitial);
        RewardedPause = std::make_unique<Common::Ads::RewardedAdsPauseService>(*Rewarded, Pause);
        InterstitialPause = std::make_unique<Common::Ads::InterstitialAdsPauseService>(*Interstitial, Pause);
        RewardedCounters = std::make_unique<Common::Ads::RewardedAdsAnalyticsService>(*Rewarded, *Interstitial,
                                                                                         Analytics.State, *Analytics.Proxy);
        InterstitialCounters = std::make_unique<Common::Ads::InterstitialAdsAnalyticsService>(*Interstitial, Analytics.State);
        // Comes last so that the pause, fallback and counting services are already built when the
        // ads start up.
        Ads->Initialize();
    }
    // Listeners go before the services they refer to. Remaining routines are stopped while the ads
    // services still exist, since the members themselves are destroyed only after this body. Time
    // is global, so it is reset for the next test.
    ~AdsTestApp() {
        InterstitialCounters.reset();
        RewardedCounters.reset();
        InterstitialPause.reset();
        RewardedPause.reset();
        Fallback.reset();
        Rewarded->Dispose();
        Interstitial->Dispose();
        Runner.Routines.StopAll();
        engine::core::Time::Reset();
    }
    AdsTestApp(const AdsTestApp&) = delete;
    AdsTestApp& operator=(const AdsTestApp&) = delete;

    // Frames of real time, as the application runs them: ticks, routines, then the stand-in.
    void Play(float seconds) {
        // The half frame of tolerance absorbs rounding in the sum, so a length of whole frames
        // plays exactly that many: for three frames the limit is 2.5, and the loop runs at 0, 1
        // and 2. A zero or negative length plays nothing.
        for (float played = 0; played < seconds - Frame / 2; played += Frame) {
            engine::core::Time::BeginFrame(Frame);
            Pause.Tick();
            Runner.Routines.Tick();
            Mediation.Tick(Frame);
            _now += Frame;
        }
    }
    // Plays until the given second since start.
    void PlayUntil(float second) { Play(second - _now); }

    // A rewarded request as a chest makes it, counting its grants and failures.
    Common::Ads::AdsDataPtr Request(const std::string& source = "OpenShopChest", const std::string& item = "chest") {
        auto request = std::make_shared<Common::Ads::AdsData>();
        request->Source = source;
        request->ItemId = item;
        request->AdsType = Common::Ads::AdsType::Rewarded;
        // The callbacks hold a pointer to this app, so a request must not be completed after the
        // app is gone. The item is copied, which lets Granted tell several requests apart.
        request->OnSuccessfully = [this, item] { Granted.push_back(item); };
        request->OnFailed = [this] { ++Failed; };
        return request;
    }

    [[nodiscard]] Common::Save::StatisticState& Statistic() const { return Analytics.Save().StatisticState; }
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, json] : Analytics.Mobile.Events) names.push_back(name);
        return names;
    }

    // Members are destroyed in reverse order, so the analytics, mediation, runner and pause
    // service outlive the ads services that keep references to them.
    AnalyticsTesting::AnalyticsTestApp Analytics;
    engine::services::LocalAdMediationService Mediation;
    TestRunner Runner;
    Common::Pauses::PauseService Pause;
    std::unique_ptr<Common::Ads::AdsService> Ads;
    std::unique_ptr<Common::Ads::InterstitialAdsService> Interstitial;
    std::unique_ptr<Common::Ads::RewardedAdsService> Rewarded;
    std::unique_ptr<Common::Ads::ActivateInterstitialInsteadRewardedService> Fallback;
    std::unique_ptr<Common::Ads::RewardedAdsPauseService> RewardedPause;
    std::unique_ptr<Common::Ads::InterstitialAdsPauseService> InterstitialPause;
    std::unique_ptr<Common::Ads::RewardedAdsAnalyticsService> RewardedCounters;
    std::unique_ptr<Common::Ads::InterstitialAdsAnalyticsService> InterstitialCounters;
    std::vector<std::string> Granted;
    int Failed = 0;

private:
    // Grows by whole frames actually played, not by the seconds asked for, so rounding in one
    // PlayUntil is made up for in the next.
    float _now = 0;
};

} // namespace AdsTesting

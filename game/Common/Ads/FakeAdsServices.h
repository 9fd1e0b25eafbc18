#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace UI {
class UIMainService;
}

namespace Common::Ads {

class InterstitialAdsService;
class RewardedAdsService;

// In the editor, answers a rewarded request with the substitute window; idle while it is open.
class FakeRewardedAdsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<RewardedAdsService, ::UI::UIMainService>;
    FakeRewardedAdsService(RewardedAdsService& rewardedAdsService, ::UI::UIMainService& uiMainService);
    void Dispose() override { _activated.Disconnect(); }

private:
    void Open();

    RewardedAdsService& _rewardedAdsService;
    ::UI::UIMainService& _uiMainService;
    engine::core::ScopedConnection _activated;
};

// In the editor, answers an interstitial with the substitute window; idle while it is open.
class FakeInterstitialAdsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<InterstitialAdsService, ::UI::UIMainService>;
    FakeInterstitialAdsService(InterstitialAdsService& interstitialAdsService, ::UI::UIMainService& uiMainService);
    void Dispose() override { _activated.Disconnect(); }

private:
    void Open();

    InterstitialAdsService& _interstitialAdsService;
    ::UI::UIMainService& _uiMainService;
    engine::core::ScopedConnection _activated;
};

} // namespace Common::Ads

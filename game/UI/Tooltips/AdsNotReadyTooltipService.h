#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace Common::Ads {
class InterstitialAdsService;
}

namespace UI::Tooltips {

class TooltipsHudService;

// While the lobby lives, an advertisement that cannot be shown says so in a tooltip.
class AdsNotReadyTooltipService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<TooltipsHudService, Common::Ads::InterstitialAdsService>;
    AdsNotReadyTooltipService(TooltipsHudService& tooltipsHudService,
                              Common::Ads::InterstitialAdsService& interstitialAdsService);
    void Dispose() override { _notReady.Disconnect(); }

private:
    engine::core::ScopedConnection _notReady;
};

} // namespace UI::Tooltips

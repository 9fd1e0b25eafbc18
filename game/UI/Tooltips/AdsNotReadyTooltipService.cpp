/*
 * Turns the ads service's not-ready signal into a tooltip; the callback holds the tooltip service
 * by reference, so the connection must end before that service does.
 */
#include "UI/Tooltips/AdsNotReadyTooltipService.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "UI/Tooltips/TooltipsHudService.h"

namespace UI::Tooltips {

AdsNotReadyTooltipService::AdsNotReadyTooltipService(TooltipsHudService& tooltipsHudService,
                                                     Common::Ads::InterstitialAdsService& interstitialAdsService) {
    _notReady = interstitialAdsService.OnShowAdsNotReadyTooltip.Connect(
        [&tooltipsHudService] { tooltipsHudService.ShowAdsNotReady(); });
}

} // namespace UI::Tooltips

#pragma once

namespace UI {
class UIMain;
}

namespace Common::Ads {

// The lobby's substitute windows for a rewarded video and an interstitial, built in code.
void RegisterFakeAdsWindows(::UI::UIMain& uiMain);

} // namespace Common::Ads

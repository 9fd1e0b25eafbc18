#pragma once
// The ad-mediation service the game shows advertisements through: one rewarded and one
// interstitial placement, each loaded before it can be shown. Callbacks are signals raised on the
// main thread, never inside the call that caused them.
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace engine::services {

// Why a load or a show failed.
enum class AdErrorCode { Unspecified = 0, NoFill = 1, NetworkError = 2, AdNotReady = 3, DisplayFailed = 4 };
[[nodiscard]] const char* ToString(AdErrorCode code);

// What the mediation service reports about the privacy consent dialog when it has started.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };
[[nodiscard]] const char* ToString(ConsentDialogState state);

struct AdMediationConfiguration {
    ::engine::services::ConsentDialogState ConsentDialogState = ::engine::services::ConsentDialogState::Unknown;
};

// The events of one placement kind. The string is the placement id.
struct AdPlacementEvents {
    core::Signal<const std::string&> OnLoaded;
    core::Signal<const std::string&, AdErrorCode> OnLoadFailed;
    core::Signal<const std::string&, AdErrorCode> OnDisplayFailed;
    core::Signal<const std::string&> OnDisplayed;
    core::Signal<const std::string&> OnClicked;
    core::Signal<const std::string&> OnHidden;
    core::Signal<const std::string&> OnRevenuePaid;
};

class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    // Raised once, when the service has started.
    core::Signal<const AdMediationConfiguration&> OnInitialized;
    AdPlacementEvents Rewarded;
    // Raised before the rewarded video's OnHidden when it was watched to the end.
    core::Signal<const std::string&> OnRewardReceived;
    AdPlacementEvents Interstitial;

    virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;
    // The key is kept by the service only; it is never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& placementId) const = 0;
    virtual void LoadRewardedAd(const std::string& placementId) = 0;
    virtual void ShowRewardedAd(const std::string& placementId) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& placementId) const = 0;
    virtual void LoadInterstitial(const std::string& placementId) = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
};

} // namespace engine::services

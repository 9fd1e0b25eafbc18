#pragma once
#include "Common/Ads/AdsData.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <string>
#include <string_view>

namespace engine::app {
class Application;
}
namespace engine::services {
class IAdMediationService;
}
namespace Infrastructure {
class AssetProvider;
}

namespace Common::Ads {

struct AdsSettings;

// Starts the ad-mediation service and holds the one request in flight across both kinds.
class AdsService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, engine::services::IAdMediationService,
                                  engine::app::Application>;
    AdsService(Infrastructure::AssetProvider& assetProvider, engine::services::IAdMediationService& mediation,
               engine::app::Application& application);

    // Registers for the mediation's start, hands it the test devices and the key, and starts it.
    void Initialize() override;

    // Empties the request in flight, if any, then makes adsData (null allowed) the one in flight.
    void SetAdsData(AdsDataPtr adsData);
    [[nodiscard]] const AdsDataPtr& InFlight() const { return _adsData; }

    // In the editor both kinds count as ready and the substitute windows decide the outcome.
    [[nodiscard]] bool IsEditor() const;
    [[nodiscard]] engine::services::IAdMediationService& Mediation() const { return _mediation; }
    [[nodiscard]] std::string RewardedAdUnitId() const;
    [[nodiscard]] std::string InterstitialAdUnitId() const;
    // A debug line, written only while the settings ask for it.
    void Debug(std::string_view line) const;

    engine::core::Signal<> OnSDKInitialized;

private:
    [[nodiscard]] const AdsSettings* Settings() const;

    Infrastructure::AssetProvider& _assetProvider;
    engine::services::IAdMediationService& _mediation;
    engine::app::Application& _application;
    AdsDataPtr _adsData;
    engine::core::ScopedConnection _initialized;
};

} // namespace Common::Ads

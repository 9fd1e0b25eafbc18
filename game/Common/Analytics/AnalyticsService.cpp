/*
 * Owns the analytics providers and passes finished events to them. Initialize has to run before
 * SendEvent, since the provider list is empty until then and an event sent earlier is lost without
 * an error. The editor check and the keys are read once, when the providers are made.
 */
#include "Common/Analytics/AnalyticsService.h"

#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Configs/GameSettings.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"

namespace Common::Analytics {

AnalyticsService::AnalyticsService(Infrastructure::AssetProvider& assetProvider, engine::app::Application& application,
                                   engine::services::IMobileAnalyticsService& mobileAnalytics,
                                   engine::services::IProductAnalyticsService& productAnalytics,
                                   engine::services::ISocialService& social)
    : _assetProvider(assetProvider), _application(application), _mobileAnalytics(mobileAnalytics),
      _productAnalytics(productAnalytics), _social(social) {}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::Initialize() {
    // A filled list marks the work as done; without this check a second call would start the
    // services again and deliver events twice.
    if (!_providers.empty()) return;
    const auto& settings = _assetProvider.Settings().AnalyticsSettings;
    // Declared outside the conditional because keys may refer to it until the last provider is
    // made.
    const AnalyticsSettings none;
    const AnalyticsSettings& keys = settings ? *settings : none;
    const bool start = !_application.IsEditor();
    _providers.push_back(std::make_unique<DravikAnalyticsProvider>(_mobileAnalytics, keys.DravikKey, start));
    _providers.push_back(std::make_unique<VaronelAnalyticsProvider>(_productAnalytics, keys.VaronelKey, start));
    // The social network only carries the app link, never events.
    _providers.push_back(std::make_unique<SorvaneAnalyticsProvider>(_social, false, start));
}

// Delivery is synchronous and in list order. The importance code is 0 for all events, and the
// providers made here ignore it.
void AnalyticsService::SendEvent(const AnalyticsEvent& analyticsEvent) {
    for (const auto& provider : _providers) provider->Send(analyticsEvent.Id(), analyticsEvent.Data(), 0);
}

} // namespace Common::Analytics

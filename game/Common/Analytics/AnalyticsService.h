#pragma once
#include "Common/Analytics/AnalyticsEvent.h"
#include "Common/Analytics/AnalyticsProviders.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/services/OutsideServices.h"

#include <memory>
#include <vector>

namespace engine::app {
class Application;
}
namespace Infrastructure {
class AssetProvider;
}

namespace Common::Analytics {

struct AnalyticsSettings;

// Hands every event to each provider in a fixed order: mobile analytics, product analytics, social.
// In the editor no provider starts, so events are built but go nowhere.
class AnalyticsService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, engine::app::Application,
                                  engine::services::IMobileAnalyticsService,
                                  engine::services::IProductAnalyticsService, engine::services::ISocialService>;
    AnalyticsService(Infrastructure::AssetProvider& assetProvider, engine::app::Application& application,
                     engine::services::IMobileAnalyticsService& mobileAnalytics,
                     engine::services::IProductAnalyticsService& productAnalytics,
                     engine::services::ISocialService& social);
    ~AnalyticsService() override;

    // Makes the providers once; a missing settings asset counts as empty keys.
    void Initialize() override;
    void SendEvent(const AnalyticsEvent& analyticsEvent);

    [[nodiscard]] const std::vector<std::unique_ptr<IAnalyticsProvider>>& Providers() const { return _providers; }

private:
    Infrastructure::AssetProvider& _assetProvider;
    engine::app::Application& _application;
    engine::services::IMobileAnalyticsService& _mobileAnalytics;
    engine::services::IProductAnalyticsService& _productAnalytics;
    engine::services::ISocialService& _social;
    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
};

} // namespace Common::Analytics

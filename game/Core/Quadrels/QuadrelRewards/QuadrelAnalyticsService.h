/*
 * Declares a small reporter with one call for a board's start and one for its end, keeping no
 * record of whether they come in pairs.
 */
#pragma once
#include "engine/di/Deps.h"

namespace Common::Analytics {
// Forward declarations are enough here, as the class holds only references.
class ProxyAnalyticsService;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
}

namespace Core::Quadrels::QuadrelRewards {

// Reports each board's start and end with the run's won battles.
class QuadrelAnalyticsService {
public:
    using Deps = engine::di::Deps<Common::Analytics::ProxyAnalyticsService, AutoBattles::AutoBattleProvider>;
    QuadrelAnalyticsService(Common::Analytics::ProxyAnalyticsService& proxyAnalyticsService,
                            AutoBattles::AutoBattleProvider& autoBattleProvider)
        : _proxyAnalyticsService(proxyAnalyticsService), _autoBattleProvider(autoBattleProvider) {}

    void StartMinigame();
    void EndMinigame();

private:
    // Both services must outlive this object.
    Common::Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    AutoBattles::AutoBattleProvider& _autoBattleProvider;
};

} // namespace Core::Quadrels::QuadrelRewards

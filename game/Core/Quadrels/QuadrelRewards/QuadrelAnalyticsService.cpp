/*
 * Forwards a minigame's start and end to analytics, reading the battle count at each call, so the
 * two events can carry different counts.
 */
#include "Core/Quadrels/QuadrelRewards/QuadrelAnalyticsService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Core/AutoBattles/AutoBattleProvider.h"

namespace Core::Quadrels::QuadrelRewards {

void QuadrelAnalyticsService::StartMinigame() { _proxyAnalyticsService.StartQuadrel(_autoBattleProvider.CompletedBattleCount); }

void QuadrelAnalyticsService::EndMinigame() { _proxyAnalyticsService.EndQuadrel(_autoBattleProvider.CompletedBattleCount); }

} // namespace Core::Quadrels::QuadrelRewards

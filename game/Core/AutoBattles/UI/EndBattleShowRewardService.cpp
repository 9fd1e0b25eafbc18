/*
 * Sends an item's reward animation into the world, starting at the scene's reward point, which is
 * looked up at each call.
 */
#include "Core/AutoBattles/UI/EndBattleShowRewardService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/InventoryCounters/RewardAnimationRequests.h"

namespace Core::AutoBattles::UI {

void EndBattleShowRewardService::ShowGiveItems(const engine::storage::AssetRef<Inventories::ItemConfig>& itemConfig,
                                               float blocks) {
    // The result can be dropped: TryGiveStartPoint writes the origin before it looks, so start is
    // usable either way.
    glm::vec3 start{0.0F};
    (void)TryGiveStartPoint(start);
    const Common::FlightItems::Point from(start, Common::FlightItems::PointSpaceType::World);
    Common::InventoryCounters::ProxyRewardAnimations::ShowGiveItems(Inventories::ItemData(itemConfig, blocks), from,
                                                                    _sharedDataProvider.World());
}

bool EndBattleShowRewardService::TryGiveStartPoint(glm::vec3& startPoint) const {
    startPoint = glm::vec3(0.0F);
    auto* shared = _sharedDataProvider.GetSharedData();
    // Missing shared data, scene data of another type and a scene without the point all end as a
    // null point, so one test covers them.
    auto* scene = shared != nullptr ? dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    auto* point = scene != nullptr ? scene->BattleRewardPoint() : nullptr;
    if (point == nullptr) return false;
    startPoint = point->GetPosition();
    return true;
}

} // namespace Core::AutoBattles::UI

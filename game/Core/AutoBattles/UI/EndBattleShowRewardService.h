#pragma once
#include "Inventories/ItemConfig.h"

#include "engine/di/Deps.h"
#include "engine/storage/AssetRef.h"

#include <glm/vec3.hpp>

namespace Common::Ecs::Shared {
class SharedDataProvider;
}

namespace Core::AutoBattles::UI {

// Shows a won battle's items flying from the battlefield to the counters. Only the show: the
// caller has already put them in the inventory.
class EndBattleShowRewardService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit EndBattleShowRewardService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    // From the battle's reward point, or from the world origin in a scene without one.
    void ShowGiveItems(const engine::storage::AssetRef<Inventories::ItemConfig>& itemConfig, float blocks);
    // Whether the battle scene has its reward point; startPoint is its position, else the origin.
    [[nodiscard]] bool TryGiveStartPoint(glm::vec3& startPoint) const;

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Core::AutoBattles::UI

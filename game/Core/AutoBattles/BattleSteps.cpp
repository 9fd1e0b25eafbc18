/*
 * Resolves the battle config, scene data and world from the bundled services on each call, storing
 * none of them.
 */
#include "Core/AutoBattles/BattleSteps.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleConfigAccess.h"

namespace Core::AutoBattles {

std::shared_ptr<const AutoBattleConfig> BattleServices::Config() const { return GetAutoBattleConfig(Assets); }

Common::Ecs::Shared::CoreSceneData* BattleServices::SceneData() const {
    auto* shared = Shared.GetSharedData();
    // Null also when the scene data is of another type, so callers must check.
    return shared != nullptr ? dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
}

engine::ecs::World& BattleStepSystem::World() const { return _services.Shared.World(); }

} // namespace Core::AutoBattles

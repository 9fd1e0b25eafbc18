#pragma once
#include "engine/ecs/PackedEntityWithWorld.h"

#include <string>

namespace Core::AutoBattles::BattleActions {
class BattleAction;
}

namespace Common::Debugs {

// Debug lines of the battle.
struct ProxyDebug {
    // "Character: NAME" (or "Enemy", "Unknown") for a started action.
    static void DebugBattleAction(const Core::AutoBattles::BattleActions::BattleAction& battleAction);
    [[nodiscard]] static std::string GetCreatorName(const engine::ecs::PackedEntityWithWorld& entity);
};

} // namespace Common::Debugs

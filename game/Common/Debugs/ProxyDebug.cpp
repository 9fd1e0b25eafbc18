/*
 * Turns a battle action into one log line made of the acting side and the action's name, telling
 * the side by which unit component the entity has.
 */
#include "Common/Debugs/ProxyDebug.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleActions/BattleAction.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/core/Log.h"

namespace Common::Debugs {

void ProxyDebug::DebugBattleAction(const Core::AutoBattles::BattleActions::BattleAction& battleAction) {
    // The reference may be null; an empty packed entity then takes its place, so nothing null is
    // dereferenced.
    const auto& entity = battleAction.Entity();
    engine::core::Log::Message(GetCreatorName(entity ? entity->Entity : engine::ecs::PackedEntityWithWorld{}) + ": " +
                               battleAction.Name());
}

std::string ProxyDebug::GetCreatorName(const engine::ecs::PackedEntityWithWorld& entity) {
    using Common::Ecs::EcsFactory;
    if (EcsFactory::Has<Core::AutoBattles::Units::Character>(entity)) return "Character";
    if (EcsFactory::Has<Core::AutoBattles::Units::Enemy>(entity)) return "Enemy";
    return "Unknown";
}

} // namespace Common::Debugs

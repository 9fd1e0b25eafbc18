#pragma once
#include "Core/Perks/PerkConfig.h"

#include "engine/di/Deps.h"
#include "engine/ecs/PackedEntityWithWorld.h"

#include <vector>

namespace Core::AutoBattles::BattleEffects {
class BattleEffectFactory;
}

namespace Core::Perks {

// Gives perks to a unit and applies their battle effects to it.
class PerkService {
public:
    using Deps = engine::di::Deps<AutoBattles::BattleEffects::BattleEffectFactory>;
    explicit PerkService(AutoBattles::BattleEffects::BattleEffectFactory& battleEffectFactory)
        : _battleEffectFactory(battleEffectFactory) {}

    // Appends one PerkData per config, in order, then applies each one's effects with the unit as
    // creator; a perk given twice is owned twice. Requires a valid entity; missing configs are skipped.
    void AddPerks(const std::vector<PerkConfigPtr>& perkConfigs, const engine::ecs::PackedEntityWithWorld& entity,
                  bool isBattle);
    // Removes one owned perk per config (the first of that config) and cancels its effects; a
    // config the unit does not own changes nothing.
    void RemovePerks(const std::vector<PerkConfigPtr>& perkConfigs, const engine::ecs::PackedEntityWithWorld& entity);

private:
    AutoBattles::BattleEffects::BattleEffectFactory& _battleEffectFactory;
};

} // namespace Core::Perks

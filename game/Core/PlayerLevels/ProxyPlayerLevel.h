#pragma once
#include "Core/Conditions/Condition.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/RarityWeightData.h"

#include "engine/ecs/PackedEntityWithWorld.h"

#include <vector>

namespace Core::PlayerLevels {

struct ProxyPlayerLevel {
    // A perk offer: one rarity picked by weight among those the pool has, then up to maxPerks
    // distinct perks of it drawn at random, leaving out those whose unlock condition fails and
    // those the character owns and may not take again. Empty when no weighted rarity has a perk in
    // the pool. Draws: the rarity, then the conditions, then one per perk drawn.
    [[nodiscard]] static std::vector<Perks::PerkConfigPtr> GetPerkConfigsForLevelUp(
        const std::vector<Perks::PerkConfigRef>& canSelectPerks, const engine::ecs::PackedEntityWithWorld& characterEntity,
        const std::vector<RarityWeightData>& rarityWeightDatas, int maxPerks,
        Conditions::IConditionService& conditionService, const Conditions::CheckConditionData* checkConditionData);
};

} // namespace Core::PlayerLevels

#pragma once
#include "Core/Perks/PerkConfig.h"

#include "engine/ecs/PackedEntityWithWorld.h"

#include <vector>

namespace Core::Perks {

// Gives perks to a unit. The battle's effects of each perk join here with the battle.
class PerkService {
public:
    // Appends one PerkData per config, in order; a perk given twice is owned twice. Requires a
    // valid entity; missing configs are skipped.
    void AddPerks(const std::vector<PerkConfigPtr>& perkConfigs, const engine::ecs::PackedEntityWithWorld& entity,
                  bool isBattle);
};

} // namespace Core::Perks

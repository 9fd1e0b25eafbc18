#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Stats/StatsData.h"

#include "engine/ecs/World.h"

#include <vector>

namespace Core::AutoBattles::Units {
struct UnitData;
}

namespace Core::AutoBattles::Stats {

// The formulas of a unit's numbers, over any stat dictionary; the lobby uses them without a world.
class StatsService {
public:
    // Every stat but Unknown, ascending.
    [[nodiscard]] const std::vector<StatType>& IterateStatTypes();

    [[nodiscard]] static float GetFinalAttack(const StatDictionary& stats);
    // Never below 1.
    [[nodiscard]] static float GetFinalHp(const StatDictionary& stats);
    [[nodiscard]] static float GetFinalDefense(const StatDictionary& stats);

    // The character's base layer. Equipment and talents join it with the lobby.
    [[nodiscard]] StatDictionary GetCharacterMetaStats(const Units::UnitData& unitData);

    // Requires the four dictionaries on a valid entity.
    void UpdateCurrentStats(const engine::ecs::PackedEntityWithWorld& entity);
    // A raised maximum heals by the rise; a lowered one only cuts hit points above it; the dead keep theirs.
    static void UpdateCurrentHpAfterUpdateFinalHp(const engine::ecs::PackedEntityWithWorld& entity, float deltaFinalHp);
    void SetAllValues(StatDictionary& dictionary, float newValue);

    [[nodiscard]] static float GetFinalAttackWithMultipliers(const engine::ecs::PackedEntityWithWorld& entity,
                                                             const std::vector<StatType>& atkMultipliers);
    [[nodiscard]] static float GetFinalDefenseWithMultipliers(const engine::ecs::PackedEntityWithWorld& entity,
                                                              const std::vector<StatType>& defMultipliers);
    [[nodiscard]] static float GetFinalDamageMultiplier(const engine::ecs::PackedEntityWithWorld& dealDamageEntity,
                                                        const engine::ecs::PackedEntityWithWorld& targetEntity);
    [[nodiscard]] static float GetFinalDamageMultiplierWithAdditionalMultipliers(
        const engine::ecs::PackedEntityWithWorld& creator, const engine::ecs::PackedEntityWithWorld& target,
        const std::vector<StatType>& dmgMultipliers, const std::vector<StatType>& dmgReductMultipliers);
    // value x the product of (1 + s[t]) over the list, in list order.
    [[nodiscard]] static float IncreaseValueByAdditionalMultipliers(float value, const CurrentStats& currentStats,
                                                                    const std::vector<StatType>& additionalMultipliers);
    // value x the product of (1 - s[t]) over the list.
    [[nodiscard]] static float DecreaseValueByAdditionalMultipliers(float value, const CurrentStats& currentStats,
                                                                    const std::vector<StatType>& additionalMultipliers);

private:
    std::vector<StatType> _statTypes;
};

// The one way to ask for the character's battle layer to be reset.
struct StatRequests {
    static engine::ecs::Entity ClearBattleStatsRequest(engine::ecs::World& world);
};

} // namespace Core::AutoBattles::Stats

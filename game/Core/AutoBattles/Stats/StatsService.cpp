/*
 * Turns a unit's layered stats into the values combat reads. UpdateCurrentStats sums the layers,
 * derives the final values from the sum and adjusts current hit points; the multiplier getters
 * then read those stored results, so a layer change has no effect on them until the next update.
 */
#include "Core/AutoBattles/Stats/StatsService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/UnitConfig.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"

#include <algorithm>

namespace Core::AutoBattles::Stats {

using Common::Ecs::EcsFactory;
using engine::ecs::PackedEntityWithWorld;

const std::vector<StatType>& StatsService::IterateStatTypes() {
    // Filled on the first call and kept; starting at 1 leaves out Unknown, which is not a valid
    // dictionary key.
    if (_statTypes.empty()) {
        for (int value = 1; value <= StatTypeCount; ++value) _statTypes.push_back(static_cast<StatType>(value));
    }
    return _statTypes;
}

float StatsService::GetFinalAttack(const StatDictionary& s) {
    // The two multipliers compound: ATK 100 with 0.2 and 0.1 gives 100 * 1.2 * 1.1 = 132.
    return s[StatType::ATK] * (1 + s[StatType::ATKMult]) * (1 + s[StatType::GlobalATKMult]);
}

float StatsService::GetFinalHp(const StatDictionary& s) {
    // The floor keeps the maximum at 1 or more, even with BaseHP 0 or strongly negative
    // multipliers.
    return std::max(1.0F, s[StatType::BaseHP] * (1 + s[StatType::HPMult]) * (1 + s[StatType::GlobalHPMult]));
}

float StatsService::GetFinalDefense(const StatDictionary& s) {
    return s[StatType::BaseDEF] * (1 + s[StatType::DEFMult]) * (1 + s[StatType::GlobalDEFMult]);
}

StatDictionary StatsService::GetCharacterMetaStats(const Units::UnitData& unitData) {
    StatDictionary dictionary = ProxyStats::CreateEmptyStatDictionary();
    for (const auto& entry : unitData.Stats) dictionary[entry.Type] += entry.Value;
    return dictionary;
}

void StatsService::UpdateCurrentStats(const PackedEntityWithWorld& entity) {
    auto& current = EcsFactory::Get<CurrentStats>(entity).Value;
    const auto& meta = EcsFactory::Get<MetaStats>(entity).Value;
    const auto& session = EcsFactory::Get<SessionStats>(entity).Value;
    const auto& battle = EcsFactory::Get<BattleStats>(entity).Value;
    // The entity must already carry the three layers and CurrentStats. The sum's grouping is
    // fixed, as regrouping floats can change the last digits.
    for (const StatType type : IterateStatTypes()) current[type] = (meta[type] + session[type]) + battle[type];
    auto& finalHp = EcsFactory::GetOrCreate<FinalHp>(entity);
    // Read before the overwrite to get the change. On the first update a new FinalHp holds 0, so
    // the whole maximum counts as gain and a unit with no hit points yet starts full.
    const float oldFinalHp = finalHp.Value;
    finalHp.Value = GetFinalHp(current);
    const float newFinalHp = finalHp.Value;
    EcsFactory::GetOrCreate<FinalAttack>(entity).Value = GetFinalAttack(current);
    EcsFactory::GetOrCreate<FinalDefense>(entity).Value = GetFinalDefense(current);
    // Must follow the write to FinalHp, which the called method reads as its cap.
    UpdateCurrentHpAfterUpdateFinalHp(entity, newFinalHp - oldFinalHp);
    EcsFactory::GetOrCreate<UI::HealthBars::UpdateHealthBar>(entity);
    EcsFactory::GetOrCreate<Scale>(entity).Value = current[StatType::Scale];
    EcsFactory::GetOrCreate<TryStartScale>(entity);
}

void StatsService::UpdateCurrentHpAfterUpdateFinalHp(const PackedEntityWithWorld& entity, float deltaFinalHp) {
    // A dead unit keeps its hit points as they are, so a higher maximum can't bring any back.
    if (EcsFactory::Has<Damages::IsDie>(entity)) return;
    auto& currentHp = EcsFactory::GetOrCreate<CurrentHp>(entity);
    // A rise is added in full, while a drop only caps. At 40 of 100, a new maximum of 150 gives
    // 90, and one of 30 gives 30.
    if (deltaFinalHp > 0) {
        currentHp.Value += deltaFinalHp;
    } else {
        currentHp.Value = std::min(currentHp.Value, EcsFactory::Get<FinalHp>(entity).Value);
    }
}

void StatsService::SetAllValues(StatDictionary& dictionary, float newValue) {
    for (const StatType type : IterateStatTypes()) dictionary[type] = newValue;
}

float StatsService::GetFinalAttackWithMultipliers(const PackedEntityWithWorld& entity,
                                                  const std::vector<StatType>& atkMultipliers) {
    // FinalAttack already contains ATKMult and GlobalATKMult, so listing them here would apply
    // them twice. An attack of 132 with a listed stat of 0.5 gives 198.
    return IncreaseValueByAdditionalMultipliers(EcsFactory::Get<FinalAttack>(entity).Value,
                                                EcsFactory::Get<CurrentStats>(entity), atkMultipliers);
}

float StatsService::GetFinalDefenseWithMultipliers(const PackedEntityWithWorld& entity,
                                                   const std::vector<StatType>& defMultipliers) {
    return IncreaseValueByAdditionalMultipliers(EcsFactory::Get<FinalDefense>(entity).Value,
                                                EcsFactory::Get<CurrentStats>(entity), defMultipliers);
}

float StatsService::GetFinalDamageMultiplier(const PackedEntityWithWorld& dealDamageEntity,
                                             const PackedEntityWithWorld& targetEntity) {
    const auto& d = EcsFactory::Get<CurrentStats>(dealDamageEntity).Value;
    const auto& t = EcsFactory::Get<CurrentStats>(targetEntity).Value;
    // Bonuses come from the dealer and reductions from the target. Bonuses of 0.5 and 0.2 against
    // reductions of 0.25 and 0 give 1.5 * 1.2 * 0.75 = 1.35; a single reduction of 1 brings the
    // factor to 0.
    return (1 + d[StatType::GlobalDMGMult]) * (1 + d[StatType::DMGMult]) *
           ((1 - t[StatType::GlobalDMGReductMult]) * (1 - t[StatType::DMGReductMult]));
}

float StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(const PackedEntityWithWorld& creator,
                                                                      const PackedEntityWithWorld& target,
                                                                      const std::vector<StatType>& dmgMultipliers,
                                                                      const std::vector<StatType>& dmgReductMultipliers) {
    float factor = GetFinalDamageMultiplier(creator, target);
    // The extra bonuses are looked up on the creator, the extra reductions on the target.
    factor = IncreaseValueByAdditionalMultipliers(factor, EcsFactory::Get<CurrentStats>(creator), dmgMultipliers);
    return DecreaseValueByAdditionalMultipliers(factor, EcsFactory::Get<CurrentStats>(target), dmgReductMultipliers);
}

float StatsService::IncreaseValueByAdditionalMultipliers(float value, const CurrentStats& currentStats,
                                                         const std::vector<StatType>& additionalMultipliers) {
    // An empty list leaves the value unchanged, a repeated type applies again, and Unknown throws
    // from the dictionary.
    for (const StatType type : additionalMultipliers) value *= 1 + currentStats.Value[type];
    return value;
}

float StatsService::DecreaseValueByAdditionalMultipliers(float value, const CurrentStats& currentStats,
                                                         const std::vector<StatType>& additionalMultipliers) {
    // Reductions compound and don't add up: two of 0.5 leave a quarter of the value, not zero.
    for (const StatType type : additionalMultipliers) value *= 1 - currentStats.Value[type];
    return value;
}

engine::ecs::Entity StatRequests::ClearBattleStatsRequest(engine::ecs::World& world) {
    engine::ecs::Entity entity = 0;
    // Qualified because the function's own name hides the component's here.
    EcsFactory::AddNew<Stats::ClearBattleStatsRequest>(world, entity);
    return entity;
}

} // namespace Core::AutoBattles::Stats

/*
 * Changes a unit's owned perk list and its battle effects together, so that the two stay in step.
 * AddPerks and RemovePerks mirror each other: both edit the shared list in the Perks component and
 * pass the same effects to the factory with the same 1.0 factor.
 */
#include "Core/Perks/PerkService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Perks {

void PerkService::AddPerks(const std::vector<PerkConfigPtr>& perkConfigs,
                           const engine::ecs::PackedEntityWithWorld& entity, bool isBattle) {
    // Thrown before anything is touched, so a failed call leaves no half-added perks.
    if (!::Common::Ecs::EcsFactory::IsValid(entity)) throw std::logic_error("PerkService.AddPerks: the entity is gone");
    auto& perks = ::Common::Ecs::EcsFactory::GetOrCreate<Perks>(entity);
    if (!perks.Value) perks.Value = std::make_shared<PerkList>();
    for (const auto& config : perkConfigs) {
        if (config) perks.Value->push_back(PerkData{config, isBattle});
    }
    // Effects start only once the whole batch is listed, so none is applied against a partly
    // filled list.
    const auto unit = ::Common::Ecs::EcsFactory::GetPackedEntity(entity);
    for (const auto& config : perkConfigs) {
        if (config) _battleEffectFactory.ApplyEffects(config->Effects, unit, 1.0F);
    }
}

void PerkService::RemovePerks(const std::vector<PerkConfigPtr>& perkConfigs, const engine::ecs::PackedEntityWithWorld& entity) {
    if (!::Common::Ecs::EcsFactory::Has<Perks>(entity)) return;
    auto& perks = ::Common::Ecs::EcsFactory::Get<Perks>(entity);
    if (!perks.Value) return;
    const auto unit = ::Common::Ecs::EcsFactory::GetPackedEntity(entity);
    // With A, B, A owned, removing A leaves B, A; a null config matches nothing.
    for (const auto& config : perkConfigs) {
        const auto it = std::find_if(perks.Value->begin(), perks.Value->end(),
                                     [&config](const PerkData& perk) { return config && perk.Config == config; });
        if (it == perks.Value->end()) continue;
        perks.Value->erase(it);
        _battleEffectFactory.CancelEffects(config->Effects, unit, 1.0F);
    }
}

} // namespace Core::Perks

/*
 * Looks up a status on the checked entity by the config's Id.
 */
#include "Core/Conditions/StatusEffectConditions.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"

namespace Core::Conditions {

bool HasStatusEffect::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    using AutoBattles::BattleStatusEffects::StatusEffects;
    using Common::Ecs::EcsFactory;
    // The order matters: each test guards the reads to its right, and Has comes before Get.
    if (data == nullptr || !data->Entity || !Config || !EcsFactory::Has<StatusEffects>(*data->Entity)) return false;
    const auto* status = EcsFactory::Get<StatusEffects>(*data->Entity).Value.Find(Config->Id);
    // A listed status may already have lost its entity, so being found is not enough.
    return status != nullptr && EcsFactory::IsValid(*status);
}

} // namespace Core::Conditions

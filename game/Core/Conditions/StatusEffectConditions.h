#pragma once
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"
#include "Core/Conditions/Condition.h"

#include "engine/storage/AssetRef.h"

namespace Core::Conditions {

// The unit of the check has the status, and the status's entity lives; false without a living
// unit carrying statuses.
class HasStatusEffect final : public Condition {
public:
    engine::storage::AssetRef<AutoBattles::BattleStatusEffects::BattleStatusEffectConfig> Config;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
    }
};

} // namespace Core::Conditions

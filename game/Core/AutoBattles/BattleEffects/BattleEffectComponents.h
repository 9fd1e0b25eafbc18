#pragma once
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"

namespace Core::AutoBattles::BattleEffects {

// Marks an effect entity.
struct BattleEffect {};
// The effect entity is to be applied.
struct ApplyEffect {};
// The effect entity is to be cancelled.
struct CancelEffect {};
// The unit whose stats drive the effect.
struct Creator {
    Common::Ecs::PackedEntityPtr Value;
};
struct EffectMultiplier {
    float Value = 1;
};

struct BasicAttackBattleEffect {
    std::shared_ptr<const BasicAttack> Value;
};
struct DotAttackBattleEffect {
    std::shared_ptr<const DotAttack> Value;
};
struct ChangeStatBattleEffect {
    std::shared_ptr<const ChangeStat> Value;
};
struct AddActionsToRosterBattleEffect {
    std::shared_ptr<const AddActionsToRoster> Value;
};
struct AddStackToStatusEffectBattleEffect {
    std::shared_ptr<const AddStackToStatusEffect> Value;
};
struct AddShieldBattleEffect {
    std::shared_ptr<const AddShield> Value;
};
struct BasicHealBattleEffect {
    std::shared_ptr<const BasicHeal> Value;
};

} // namespace Core::AutoBattles::BattleEffects

namespace Core::AutoBattles::Damages {

// The units an effect acts on, in order; one list object is shared by the effects of one call.
struct Targets {
    BattleEffects::TargetListPtr Value;
};

} // namespace Core::AutoBattles::Damages

#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"
#include "Core/AutoBattles/BattleStatusEffects/StatusEffectMap.h"

#include <memory>
#include <vector>

namespace Core::AutoBattles::BattleStatusEffects {

// On a unit: its status effects; every unit is made with an empty map.
struct StatusEffects {
    StatusEffectMap Value;
};

// Marks a status-effect entity.
struct BattleStatusEffect {
    BattleStatusEffectConfigPtr Value;
};

// On a status: the unit that has it.
struct StatusEffectHolder {
    Common::Ecs::PackedEntityPtr Value;
};

// On a Tick status: the holder of its tick action, made for the status's first creator.
struct BattleActionHolderReference {
    std::shared_ptr<BattleActions::BattleActionHolder> Value;
};

// On a status: one entry a stack, the turns it has left; new stacks are appended.
struct StackDurations {
    std::vector<int> Value;
};

// On a status: stacks gained in this pass.
struct ApplyOnAddStacks {
    int Value = 0;
};

// On a status: stacks lost in this pass.
struct WasRemovedStacks {
    int Value = 0;
};

// On a status: age its stacks in this pass.
struct EndBattleStatusEffectTick {};

// On a fresh entity: add AddCount stacks of Duration turns to the status.
struct AddStacksToBattleStatusEffectRequest {
    Common::Ecs::PackedEntityPtr Entity;
    int AddCount = 0;
    int Duration = 0;
};

// On a unit: its turn started this round (its ticks were queued).
struct WasBattleStatusEffectTick {};

// On a unit: its turn ended this round.
struct WasEndBattleStatusEffectTick {};

} // namespace Core::AutoBattles::BattleStatusEffects

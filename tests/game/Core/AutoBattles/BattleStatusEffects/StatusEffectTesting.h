/*
 * Gives the status tests a scene with configs built in memory, stack effects that carry them, and
 * short ways to read the result. A test usually makes a config with AttackUp or Ticking, wraps it
 * with Stacks and puts it on a unit with Apply. Apply and EndTurn each run one pass, which settles
 * the stacks; a test that reads BattleAttack afterwards needs another Frame for the stat change to
 * arrive.
 */
#pragma once
// Status configs and stack effects over the shipped gameplay scene.
#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectFactory.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <memory>
#include <string>
#include <vector>

namespace status_testing {

using namespace Core::AutoBattles;
using BattleStatusEffects::BattleStatusActivationType;
using BattleStatusEffects::BattleStatusEffectConfig;
using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

struct StatusScene : battle_testing::BattleScene {
    BattleEffects::BattleEffectFactory& Effects() { return Resolve<BattleEffects::BattleEffectFactory>(); }
    PackedEntityPtr Character() { return Resolve<Units::CharacterService>().Entity(); }

    // An Add status raising the battle layer's attack by 10 a stack.
    static std::shared_ptr<BattleStatusEffectConfig> AttackUp(int maxStacks, std::string id = "attack_up") {
        auto config = std::make_shared<BattleStatusEffectConfig>();
        config->Id = std::move(id);
        config->ActivationType = BattleStatusActivationType::Add;
        config->MaxStackCount = maxStacks;
        auto change = std::make_shared<BattleEffects::ChangeStat>();
        change->StatType = battle_testing::StatType::ATK;
        change->AddValue = 10;
        // The same layer that BattleAttack reads, so a raise placed elsewhere would go unseen.
        change->StatsCategory = Stats::StatsCategory::Battle;
        // With this target type the raise lands on the unit that holds the status, which is where
        // the tests read it.
        change->TargetType = Damages::TargetType::Creator;
        config->Effects = {change};
        return config;
    }
    // A Tick status with an empty action: enough for it to be queued at a turn's start, and
    // without Effects it leaves the attack alone.
    static std::shared_ptr<BattleStatusEffectConfig> Ticking(std::string id = "poison") {
        auto config = std::make_shared<BattleStatusEffectConfig>();
        config->Id = std::move(id);
        config->ActivationType = BattleStatusActivationType::Tick;
        config->MaxStackCount = 5;
        config->BattleActionHolderData = std::make_shared<BattleActions::BattleActionHolderData>();
        return config;
    }
    static std::shared_ptr<BattleEffects::AddStackToStatusEffect> Stacks(const std::shared_ptr<BattleStatusEffectConfig>& config,
                                                                         int count, int duration) {
        auto stacks = std::make_shared<BattleEffects::AddStackToStatusEffect>();
        stacks->Config = engine::storage::AssetRef<BattleStatusEffectConfig>("StatusEffects/" + config->Id, config);
        stacks->AddStackCount = count;
        stacks->StackDuration = duration;
        // Stacks go to the target passed to ApplyEffects, not to their creator.
        stacks->TargetType = Damages::TargetType::Enemy;
        return stacks;
    }
    // Stacks from creator on target, resolved in the next pass.
    void Apply(const std::shared_ptr<BattleEffects::AddStackToStatusEffect>& stacks, const PackedEntityPtr& creator,
               const PackedEntityPtr& target) {
        Effects().ApplyEffects({stacks}, creator, target, 1);
        Frame();
    }

    // The unit's status of that id; null without one.
    PackedEntityPtr StatusOf(const PackedEntityPtr& unit, const std::string& id) {
        // Find returns a pointer into the map. The handle is copied out, so callers can keep it
        // after the map has changed.
        const auto* found = EcsFactory::Get<BattleStatusEffects::StatusEffects>(unit->Entity).Value.Find(id);
        return found != nullptr ? *found : nullptr;
    }
    // Returns a copy in stack order, which later passes don't alter. The status must still exist,
    // so call it before the last stack ages out.
    static std::vector<int> Durations(const PackedEntityPtr& status) {
        return EcsFactory::Get<BattleStatusEffects::StackDurations>(status->Entity).Value;
    }
    float BattleAttack(const PackedEntityPtr& unit) {
        return EcsFactory::Get<Stats::BattleStats>(unit->Entity).Value[battle_testing::StatType::ATK];
    }
    // Ages the status's stacks in the next pass.
    void EndTurn(const PackedEntityPtr& status) {
        // The mark only asks for ageing; the pass that follows takes a turn off each stack. The
        // status must be alive when it's marked.
        EcsFactory::GetOrCreate<BattleStatusEffects::EndBattleStatusEffectTick>(status->Entity);
        Frame();
    }
};

} // namespace status_testing

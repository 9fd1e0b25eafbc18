/*
 * Checks when a unit's turn starts and ends within a round, what a status queues at that moment,
 * and how the battle's end clears statuses. Round fills the prepared entries and the unit sequence
 * in the same order, and the two tick services read from there whose turn it is. They leave their
 * mark on the unit, and a started turn may also put actions into StatusEffectActions. Drain stands
 * for a unit having played its entries, which lets the next call move on to the units after it.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectServices.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "game/Core/AutoBattles/BattleStatusEffects/StatusEffectTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace status_testing;
using battle_testing::StatType;
using BattleStatusEffects::WasBattleStatusEffectTick;
using BattleStatusEffects::WasEndBattleStatusEffectTick;

struct BattleStatusEffectServicesTest : StatusScene {
    BattleRounds::BattleRoundActionsProvider& Queues() { return Resolve<BattleRounds::BattleRoundActionsProvider>(); }
    BattleStatusEffects::BattleStatusEffectTickService& Ticks() { return Resolve<BattleStatusEffects::BattleStatusEffectTickService>(); }
    BattleStatusEffects::BattleStatusEffectEndTickService& EndTicks() {
        return Resolve<BattleStatusEffects::BattleStatusEffectEndTickService>();
    }

    // The round's turn order with each unit's prepared entries (a count each).
    void Round(std::initializer_list<std::pair<PackedEntityPtr, int>> units) {
        for (const auto& [unit, entries] : units) {
            // A unit with 0 entries still gets its holder, so it takes part in the round as one
            // that is already out of entries.
            auto holder = std::make_shared<BattleRounds::BattleActionsSequenceHolder>(unit);
            for (int i = 0; i < entries; ++i) holder->Sequence.Actions.push_back(Entry(unit));
            Queues().PrepareRoundActions.push_back(holder);
            Resolve<BattleRounds::BattleRoundProvider>().UnitsSequence.Units.push_back(unit);
        }
    }
    // The action data is left empty, since the tests count entries and look at their owner but
    // don't play them.
    BattleActions::BattleActionSetupPtr Entry(const PackedEntityPtr& unit) {
        return std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{
            BattleActions::CreateHolder(std::make_shared<BattleActions::BattleActionHolderData>(), unit,
                                        Resolve<BattleActions::BattleActionFactory>()),
            nullptr});
    }
    void Drain(const PackedEntityPtr& unit) {
        std::shared_ptr<BattleRounds::BattleActionsSequenceHolder> holder;
        ASSERT_TRUE(Queues().TryGetPrepareRoundActions(unit, holder));
        // The holder is shared with the queue, so clearing the sequence here empties the queued
        // one. The holder itself stays in place.
        holder->Sequence.Actions.clear();
    }
};

// A Tick status queues its first creator's action at the start of its holder's turn, aimed at the
// holder and scaled by the stacks; a dead first creator queues nothing though a later one lives.
TEST_F(BattleStatusEffectServicesTest, ATickIsTheFirstCreatorsActionAtTheHoldersTurnStart) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto other = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto helper = MakeUnit(false, {{StatType::BaseHP, 100}});
    Frame();
    Apply(Stacks(Ticking(), 3, 2), Character(), enemy);
    // The order of these two calls matters: the helper is the first creator on this status and the
    // character only the later one. Swapped, the status would queue a tick at the end of the test.
    Apply(Stacks(Ticking(), 1, 2), helper, other);
    Apply(Stacks(Ticking(), 1, 2), Character(), other);
    // No Frame follows the mark, so the tick service meets a helper that is marked dead while its
    // status is still on the unit.
    EcsFactory::GetOrCreate<Damages::IsDie>(helper->Entity);
    Round({{Character(), 1}, {enemy, 1}, {other, 1}});

    Ticks().TryAddTick();
    EXPECT_TRUE(Has<WasBattleStatusEffectTick>(Character())) << "the first unit's turn starts";
    EXPECT_TRUE(Queues().StatusEffectActions.Actions.empty()) << "it holds no status";
    // Calling again while the character still has its entry must not skip ahead to the enemy.
    Ticks().TryAddTick();
    EXPECT_FALSE(Has<WasBattleStatusEffectTick>(enemy)) << "the character has entries left";
    Drain(Character());
    Ticks().TryAddTick();
    ASSERT_TRUE(Has<WasBattleStatusEffectTick>(enemy));
    ASSERT_EQ(Queues().StatusEffectActions.Actions.size(), 1U);
    const auto tick = Queues().StatusEffectActions.Actions.front();
    // The action belongs to the creator, while its forced target is the unit that carries the
    // status.
    EXPECT_EQ(tick->Holder->Entity(), Character());
    EXPECT_EQ(*tick->Context->ForceTargets, (std::vector<PackedEntityPtr>{enemy}));
    // One application of 3 stacks gives a multiplier of 3. A missing multiplier becomes 0 and
    // fails the comparison instead of throwing.
    EXPECT_FLOAT_EQ(tick->Context->Multiplier.value_or(0), 3);

    // Emptied by hand, so the last check sees only what the third unit's turn queues.
    Queues().StatusEffectActions.Actions.clear();
    Drain(enemy);
    Ticks().TryAddTick();
    EXPECT_TRUE(Has<WasBattleStatusEffectTick>(other));
    EXPECT_TRUE(Queues().StatusEffectActions.Actions.empty()) << "its tick belongs to the dead helper";
}

// Turns end in the units' order once each unit is out of entries; a unit that never started can
// still end, and its stacks age.
TEST_F(BattleStatusEffectServicesTest, TurnsEndInOrderOnceTheUnitsAreOutOfEntries) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto last = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    Apply(Stacks(AttackUp(3), 1, 1), Character(), enemy);
    // The middle unit is the one with an entry, so it blocks the unit behind it, which has none.
    Round({{Character(), 0}, {enemy, 1}, {last, 0}});

    Ticks().TryAddTick();
    EXPECT_FALSE(Has<WasBattleStatusEffectTick>(Character())) << "no entry, no turn start";
    EXPECT_FALSE(Has<WasBattleStatusEffectTick>(enemy)) << "nor for the units after it";
    // One call ends the turns from the front up to the first unit with an entry: the character's
    // ends, the enemy's doesn't.
    EndTicks().TryEndTick();
    EXPECT_TRUE(Has<WasEndBattleStatusEffectTick>(Character()));
    EXPECT_FALSE(Has<WasEndBattleStatusEffectTick>(enemy)) << "an entry left";
    EXPECT_FALSE(Has<WasEndBattleStatusEffectTick>(last)) << "its predecessor's turn goes on";
    Drain(enemy);
    // With the enemy drained, this single call ends both remaining turns.
    EndTicks().TryEndTick();
    EXPECT_TRUE(Has<WasEndBattleStatusEffectTick>(enemy));
    EXPECT_TRUE(Has<WasEndBattleStatusEffectTick>(last));
    // Taken before the pass, because the unit's map can't supply the status once it has aged out.
    const auto status = StatusOf(enemy, "attack_up");
    Frame();
    EXPECT_FALSE(EcsFactory::IsValid(status)) << "its one stack aged out";

    Resolve<BattleRounds::StartBattleRoundService>().StartBattleRound();
    EXPECT_FALSE(Has<WasEndBattleStatusEffectTick>(enemy)) << "a new round opens every turn";
}

// The battle's end destroys every status and cancels nothing.
TEST_F(BattleStatusEffectServicesTest, TheBattlesEndDestroysEveryStatusWithoutCancelling) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    Apply(Stacks(AttackUp(3), 2, 3), Character(), enemy);
    Apply(Stacks(Ticking(), 1, 3), Character(), enemy);
    // Applying resolves the stacks in one pass and the attack rises in the next. This extra pass
    // makes sure all effects are in before the statuses are removed.
    Frame();
    const auto up = StatusOf(enemy, "attack_up");
    const auto poison = StatusOf(enemy, "poison");
    Resolve<BattleStatusEffects::StatusEffectService>().RemoveAllStatusEffects();
    // Removal only marks the statuses for destruction; the entities go in the following pass.
    EXPECT_TRUE(Has<Common::Ecs::Destroy::Destroy>(up));
    EXPECT_TRUE(Has<Common::Ecs::Destroy::Destroy>(poison));
    Frame();
    EXPECT_FALSE(EcsFactory::IsValid(up));
    EXPECT_TRUE(EcsFactory::Get<BattleStatusEffects::StatusEffects>(enemy->Entity).Value.Empty());
    // A cancelled effect would show one pass after the status is lost, so the attack is read only
    // after a second pass. It's still 2 stacks at 10 each, or 20.
    Frame();
    EXPECT_FLOAT_EQ(BattleAttack(enemy), 20);
}

} // namespace

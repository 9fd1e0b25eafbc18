/*
 * Follows statuses through the passes of a running battle scene: gaining, trimming and ageing
 * stacks, deaths on either side, and the overlay on the unit. A change to the stacks is resolved
 * in one pass, and the stat change it causes can be read after the next. That is why the tests
 * call Frame again between checking durations and checking attack. Handles to statuses are taken
 * while they are alive, since the unit's map drops them when they go.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "game/Core/AutoBattles/BattleStatusEffects/StatusEffectTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace status_testing;
using battle_testing::StatType;

struct BattleStatusEffectSystemsTest : StatusScene {};

// Effects scale with the stacks gained, are cancelled per stack lost, and the status goes with its
// last stack.
TEST_F(BattleStatusEffectSystemsTest, AddEffectsFollowTheStacksAndTheStatusGoesWithItsLastStack) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    const auto config = AttackUp(3);
    // Both effects go into one call so that they're resolved in the same pass. Two calls to Apply
    // would run a pass each and gain the stacks one after the other.
    Effects().ApplyEffects({Stacks(config, 1, 1), Stacks(config, 1, 2)}, Character(), enemy, 1);
    Frame();
    const auto status = StatusOf(enemy, "attack_up");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Durations(status), (std::vector<int>{1, 2}));
    Frame();
    EXPECT_FLOAT_EQ(BattleAttack(enemy), 20) << "two stacks gained at once apply with multiplier 2";

    // Each stack loses one turn and those at 0 go: {1, 2} becomes {0, 1}, which leaves {1}.
    EndTurn(status);
    EXPECT_EQ(Durations(status), (std::vector<int>{1}));
    Frame();
    EXPECT_FLOAT_EQ(BattleAttack(enemy), 10) << "one stack aged out";
    EndTurn(status);
    EXPECT_EQ(StatusOf(enemy, "attack_up"), nullptr) << "the map forgets the status with its last stack";
    Frame();
    EXPECT_FLOAT_EQ(BattleAttack(enemy), 0);
    // The map and the entity are checked separately: the handle shows that the status itself is
    // gone, not merely forgotten by the unit.
    EXPECT_FALSE(EcsFactory::IsValid(status));
}

// Surplus stacks are trimmed at once: the shortest go, the older first; trimmed stacks are neither
// gained nor lost.
TEST_F(BattleStatusEffectSystemsTest, SurplusStacksAreTrimmedShortestAndOldestFirst) {
    struct Case {
        const char* Name;
        std::vector<int> Before;
        int Max;
        int AddCount;
        int Duration;
        std::vector<int> After;
        // The attack expected afterwards: 10 for each stack by which the count grew, not for each
        // stack added.
        float Applied;
    };
    // In the second case {1, 3} plus two stacks of 2 gives {1, 3, 2, 2}, one over the maximum of
    // 3. The 1 is the shortest and goes, leaving {3, 2, 2}. The count rose from 2 to 3, so the
    // effect applies once and gives 10. In the first case the oldest 2 makes way for the 5 and the
    // count stays at 3, so nothing is applied.
    const Case cases[] = {
        {"a long stack over three short", {2, 2, 2}, 3, 1, 5, {2, 2, 5}, 0},
        {"two over one short and one long", {1, 3}, 3, 2, 2, {3, 2, 2}, 10},
        {"room for all", {4}, 3, 2, 1, {4, 1, 1}, 20},
        {"the newest is the shortest", {3, 4}, 2, 1, 1, {3, 4}, 0},
        {"no room at all", {}, 0, 2, 3, {}, 0},
        {"nothing added", {1}, 1, 0, 3, {1}, 0},
    };
    auto& world = World();
    for (const auto& c : cases) {
        const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
        const auto config = AttackUp(c.Max);
        // The status is put together by hand so that it can start with the given durations. Those
        // stacks never passed through a request, so they gave no attack and the final value shows
        // only what this request gained.
        const auto made = Resolve<BattleStatusEffects::BattleStatusEffectFactory>().CreateBattleStatusEffect(Character(), config, world);
        world.GetPool<BattleStatusEffects::StatusEffectHolder>().Add(made).Value = enemy;
        world.GetPool<BattleEffects::Creator>().Add(made).Value = Character();
        world.GetPool<BattleStatusEffects::StackDurations>().Add(made).Value = c.Before;
        const auto status = EcsFactory::GetPackedEntity(made, world);
        (void)BattleStatusEffects::BattleStatusEffectRequests::AddStacksToBattleStatusEffectRequest(status, c.AddCount,
                                                                                                    c.Duration, world);
        // This pass adds and trims the stacks; the one after the durations check brings the attack
        // change.
        Frame();
        EXPECT_EQ(Durations(status), c.After) << c.Name;
        Frame();
        EXPECT_FLOAT_EQ(BattleAttack(enemy), c.Applied) << c.Name;
    }
}

// Stacks and turns add the creator's current stats, each truncated toward zero, never below 0; the
// latest applier becomes the creator while a tick keeps the first one's holder.
TEST_F(BattleStatusEffectSystemsTest, StacksAddTheCreatorsTruncatedStatsAndTheLatestApplierIsTheCreator) {
    struct Case {
        const char* Name;
        int Count;
        float First;
        float Second;
        std::vector<StatType> Stats;
        std::size_t Stacks;
    };
    // Each stat is truncated before it is summed: 0.6 and 0.6 add 0, where truncating their sum of
    // 1.2 would add 1. Truncation goes toward zero, so -1.7 takes away 1 and 2 stacks become 1,
    // where rounding down would leave 0. With 1 and -5 the sum is -4, which is raised to 0.
    const Case cases[] = {
        {"1 and 1.9", 1, 1.9F, 0, {StatType::BurnAddStacks}, 2},
        {"1 and -5", 1, -5, 0, {StatType::BurnAddStacks}, 0},
        {"two at 0.6", 0, 0.6F, 0.6F, {StatType::BurnAddStacks, StatType::PoisonMult}, 0},
        {"2 and -1.7", 2, -1.7F, 0, {StatType::BurnAddStacks}, 1},
    };
    for (const auto& c : cases) {
        const auto creator = MakeUnit(false, {{StatType::BaseHP, 10}, {StatType::BurnAddStacks, c.First}, {StatType::PoisonMult, c.Second}});
        const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
        Frame();
        // The maximum of 9 is above every count in the table, so trimming doesn't disturb the
        // results.
        auto stacks = Stacks(AttackUp(9), c.Count, 1);
        stacks->AddStackStats = c.Stats;
        stacks->StackDuration = 2;
        // The same stats feed the count and the duration, so both should change by the same
        // amount.
        stacks->StackDurationStats = c.Stats;
        Apply(stacks, creator, enemy);
        const auto status = StatusOf(enemy, "attack_up");
        ASSERT_NE(status, nullptr) << c.Name << ": the first stack makes the status, even with none kept";
        const auto durations = Durations(status);
        EXPECT_EQ(durations.size(), c.Stacks) << c.Name;
        if (!durations.empty()) {
            // The change in the count is Stacks - Count, and the duration starts from 2. For 1 and
            // 1.9 that gives 2 + 2 - 1 = 3 turns, for 2 and -1.7 it gives 2 + 1 - 2 = 1. Cases
            // without a stack have no duration to read and are skipped.
            EXPECT_EQ(durations.front(), 2 + static_cast<int>(c.Stacks) - c.Count) << c.Name;
        }
    }

    const auto first = MakeUnit(false, {{StatType::BaseHP, 10}});
    const auto second = MakeUnit(false, {{StatType::BaseHP, 10}});
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    const auto poison = Ticking();
    Apply(Stacks(poison, 1, 2), first, enemy);
    Apply(Stacks(poison, 1, 2), second, enemy);
    const auto status = StatusOf(enemy, "poison");
    // Two creators with the same config share one status on the target instead of getting one
    // each.
    EXPECT_EQ(Durations(status).size(), 2U);
    EXPECT_EQ(EcsFactory::Get<BattleEffects::Creator>(status->Entity).Value, second);
    EXPECT_EQ(EcsFactory::Get<BattleStatusEffects::BattleActionHolderReference>(status->Entity).Value->Entity(), first);
}

// A dead holder's statuses go as they are; a dead creator's go with their effects cancelled.
TEST_F(BattleStatusEffectSystemsTest, AHoldersDeathKeepsTheEffectsAndACreatorsDeathCancelsThem) {
    const auto holderDies = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto creatorDies = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto creator = MakeUnit(false, {{StatType::BaseHP, 10}});
    Frame();
    Apply(Stacks(AttackUp(3), 1, 3), Character(), holderDies);
    Apply(Stacks(AttackUp(3), 2, 3), creator, creatorDies);
    // The second status was resolved only in the last pass, so its attack needs one more before it
    // can be read.
    Frame();
    ASSERT_FLOAT_EQ(BattleAttack(holderDies), 10);
    ASSERT_FLOAT_EQ(BattleAttack(creatorDies), 20);
    const auto held = StatusOf(holderDies, "attack_up");
    const auto created = StatusOf(creatorDies, "attack_up");

    // Both deaths fall in the same pass, one of a holder and one of a creator, on separate
    // statuses so that neither affects the other's result.
    EcsFactory::GetOrCreate<Damages::IsDie>(holderDies->Entity);
    EcsFactory::GetOrCreate<Damages::IsDie>(creator->Entity);
    Frame();
    EXPECT_FALSE(EcsFactory::IsValid(held));
    EXPECT_FALSE(EcsFactory::IsValid(created));
    // This unit lives on, so its map must no longer point at the destroyed status.
    EXPECT_EQ(StatusOf(creatorDies, "attack_up"), nullptr);
    // Cancelling takes effect a pass after the status is lost. Only now would a wrong cancellation
    // show on the dead holder.
    Frame();
    EXPECT_FLOAT_EQ(BattleAttack(holderDies), 10) << "a dead holder keeps what its statuses gave";
    EXPECT_FLOAT_EQ(BattleAttack(creatorDies), 0) << "every remaining stack is cancelled";
}

// Overlays are on exactly while the unit has their status.
TEST_F(BattleStatusEffectSystemsTest, AnOverlayShowsWhileItsStatusIsOnTheUnit) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    auto* view = EcsFactory::Get<Units::MonoUnitHolder>(enemy->Entity).Value.Get();
    ASSERT_NE(view, nullptr);
    const auto config = AttackUp(3);
    auto& overlay = view->GetObject().CreateChild("AttackUpOverlay");
    // Switched off first, so that finding it active later can only come from the status.
    overlay.SetActive(false);
    // Ties the overlay to the same config that the stacks below carry.
    view->StatusEffectViews.push_back({config, engine::scene::ObjectHandle(overlay)});
    Apply(Stacks(config, 1, 1), Character(), enemy);
    Frame();
    EXPECT_TRUE(overlay.IsActiveSelf());
    // The only stack has a duration of 1, so a single turn removes the status.
    EndTurn(StatusOf(enemy, "attack_up"));
    Frame();
    EXPECT_FALSE(overlay.IsActiveSelf());
}

} // namespace

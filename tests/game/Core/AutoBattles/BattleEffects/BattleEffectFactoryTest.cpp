/*
 * Checks how the effect factory picks a target and turns lists of effects into changes on units.
 * ApplyEffects only hands the work over: the next Frame resolves it, and until then
 * IsWaitApplyEffect on the provider stays raised. That is why frames stand between applying or
 * cancelling an effect and reading the stats, shields or holders it changes.
 */
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;
using BattleEffects::BattleEffectList;

struct BattleEffectFactoryTest : battle_testing::BattleScene {
    BattleEffects::BattleEffectFactory& Effects() { return Resolve<BattleEffects::BattleEffectFactory>(); }
    Common::Ecs::PackedEntityPtr Character() { return Resolve<Units::CharacterService>().Entity(); }
};

// The one target is the living opponent with the fewest hit points, the first in filter order among equals.
TEST_F(BattleEffectFactoryTest, TheLowestHitPointsWinAndTiesGoToTheFirstOpponent) {
    auto x = MakeUnit(true, {{StatType::BaseHP, 30}});
    auto y = MakeUnit(true, {{StatType::BaseHP, 30}});
    const auto& order = World().Filter<Units::Enemy, Stats::CurrentHp>().Exc<Damages::IsDie>().End();
    // Which of the two comes first in the filter is not fixed by this test, so it is looked up,
    // and a and b name them in that order.
    const bool xFirst = order.GetRawEntities()[0] == x->Entity.Id;
    const auto a = xFirst ? x : y;
    const auto b = xFirst ? y : x;
    Common::Ecs::PackedEntityPtr target;
    ASSERT_TRUE(Effects().TryGetEnemyTarget(Character(), target));
    EXPECT_EQ(target, a);
    // At 40 against 30, a is no longer the lowest, so the choice moves to b although it comes
    // second.
    Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(a->Entity).Value = 40;
    ASSERT_TRUE(Effects().TryGetEnemyTarget(Character(), target));
    EXPECT_EQ(target, b);
    EXPECT_TRUE(Effects().TryGetEnemyTarget(a, target)) << "an enemy's opponent is the character";
    EXPECT_EQ(target, Character());
}

// Apply and cancel scale by their multiplier; the kinds resolve in the feature's order, so an
// attack listed after a stat change still hits with the stats of before.
TEST_F(BattleEffectFactoryTest, StatChangesScaleByTheMultiplierAndAttacksUseTheStatsOfBefore) {
    const auto enemy = MakeUnit(true, {{StatType::BaseHP, 1000}});
    Frame();
    const float attack = Value<Stats::FinalAttack>(Character());
    auto change = std::make_shared<BattleEffects::ChangeStat>();
    change->StatType = StatType::ATK;
    change->AddValue = 10;
    change->StatsCategory = Stats::StatsCategory::Battle;
    change->TargetType = Damages::TargetType::Creator;
    const BattleEffectList list{change, std::make_shared<BattleEffects::BasicAttack>()};
    Effects().ApplyEffects(list, Character(), 3);
    EXPECT_TRUE(Resolve<AutoBattleProvider>().IsWaitApplyEffect);
    Frame();
    EXPECT_FALSE(Resolve<AutoBattleProvider>().IsWaitApplyEffect);
    // Had the change been resolved first, the hit would have taken attack + 30.
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(enemy), 1000 - attack) << "the attack of before the change";
    Frame();
    // Applied with multiplier 3, the 10 counts as 30; the cancel below with multiplier 2 takes
    // back 20 and leaves 10.
    EXPECT_FLOAT_EQ(Value<Stats::FinalAttack>(Character()), attack + 30);
    Effects().CancelEffects(list, Character(), 2);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Value<Stats::FinalAttack>(Character()), attack + 10);
}

TEST_F(BattleEffectFactoryTest, ShieldsComeFromTheCreatorsMaximumAndRosterCancelsTakeOneHolder) {
    const auto unit = MakeUnit(false, {{StatType::BaseHP, 95}});
    Frame();
    // The fields left unset keep their defaults, which make a shield of exactly 10 out of base hit
    // points of 95.
    auto shield = std::make_shared<BattleEffects::AddShield>();
    Effects().ApplyEffects({shield}, unit, 1);
    Frame();
    EXPECT_FLOAT_EQ(Value<Stats::Shield>(unit), 10);

    auto roster = std::make_shared<BattleEffects::AddActionsToRoster>();
    roster->Actions = {std::make_shared<BattleActions::BattleActionHolderData>()};
    Effects().ApplyEffects({roster, roster}, unit, 1);
    Frame();
    // A reference into the unit's component, so the size read after the cancel is the current one.
    auto& holders = Common::Ecs::EcsFactory::Get<BattleActions::BattleActions>(unit->Entity).Value;
    EXPECT_EQ(holders.size(), 2U);
    Effects().CancelEffects({roster}, unit, 1);
    Frame();
    EXPECT_EQ(holders.size(), 1U);
    Effects().CancelEffects({shield}, unit, 1);
    // Counted without a frame in between, so no update pass could have cleared away an effect
    // entity.
    EXPECT_EQ(World().Filter<BattleEffects::BattleEffect>().End().GetEntitiesCount(), 0) << "nothing to cancel makes nothing";
}

} // namespace

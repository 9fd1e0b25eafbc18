/*
 * Checks how a unit's stats become final attack, defence and hit points, and the arithmetic on
 * stat lists. The tests of final values write into the meta, session or battle layer, call
 * UpdateCurrentStats and read the final components, calling it again after a change. The damage
 * factor test skips that step and writes CurrentStats directly. The last two tests need no unit:
 * they cover subtracting, scaling and summing lists, and the error for an entry that names no
 * stat.
 */
#include "Core/AutoBattles/Stats/StatsService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatsData.h"

#include "engine/ecs/World.h"
#include "engine/storage/DataError.h"
#include "engine/storage/ReadContext.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles::Stats;
using Common::Ecs::EcsFactory;

// A unit's four layers on a bare entity; its base hit points as given.
struct StatsServiceTest : testing::Test {
    engine::ecs::World world;
    StatsService stats;
    // Initialised by calls on world, so world has to be declared before it: members are built in
    // the order of declaration.
    engine::ecs::PackedEntityWithWorld unit = world.PackEntityWithWorld(world.NewEntity());

    void SetUp() override {
        world.GetPool<MetaStats>().Add(unit.Id);
        world.GetPool<SessionStats>().Add(unit.Id);
        world.GetPool<BattleStats>().Add(unit.Id);
        world.GetPool<CurrentStats>().Add(unit.Id);
    }
    float& Base(StatType type) { return world.GetPool<MetaStats>().Get(unit.Id).Value[type]; }
    // SetUp does not add CurrentHp or FinalHp; the first UpdateCurrentStats creates them, so read
    // both after it.
    float& Hp() { return world.GetPool<CurrentHp>().Get(unit.Id).Value; }
    float MaxHp() { return world.GetPool<FinalHp>().Get(unit.Id).Value; }
};

TEST_F(StatsServiceTest, AUnitWithoutStatsHasOneHitPointAndNoAttackOrDefence) {
    stats.UpdateCurrentStats(unit);
    EXPECT_FLOAT_EQ(MaxHp(), 1);
    EXPECT_FLOAT_EQ(Hp(), 1);
    EXPECT_FLOAT_EQ(world.GetPool<FinalAttack>().Get(unit.Id).Value, 0);
    EXPECT_FLOAT_EQ(world.GetPool<FinalDefense>().Get(unit.Id).Value, 0);
}

TEST_F(StatsServiceTest, FinalValuesSumTheLayersAndMultiplyByOnePlusEachMultiplier) {
    Base(StatType::ATK) = 10;
    Base(StatType::ATKMult) = 0.5F;
    world.GetPool<SessionStats>().Get(unit.Id).Value[StatType::GlobalATKMult] = 1;
    world.GetPool<BattleStats>().Get(unit.Id).Value[StatType::BaseDEF] = 4;
    Base(StatType::GlobalDEFMult) = -0.5F;
    Base(StatType::BaseHP) = 100;
    Base(StatType::HPMult) = 0.2F;
    stats.UpdateCurrentStats(unit);
    // Attack is 10 x 1.5 x 2 = 30: the multipliers act one after the other, where adding them up
    // would give 10 x 2.5 = 25. A multiplier may be negative: defence is 4 x 0.5 = 2.
    EXPECT_FLOAT_EQ(world.GetPool<FinalAttack>().Get(unit.Id).Value, 30);
    EXPECT_FLOAT_EQ(world.GetPool<FinalDefense>().Get(unit.Id).Value, 2);
    EXPECT_FLOAT_EQ(MaxHp(), 120);
}

// A raised maximum heals by the rise, a lowered one only cuts what is above it, the dead keep theirs.
TEST_F(StatsServiceTest, HitPointsFollowTheMaximumUpByTheRiseAndDownOnlyToIt) {
    Base(StatType::BaseHP) = 100;
    stats.UpdateCurrentStats(unit);
    Hp() = 30;
    Base(StatType::BaseHP) = 150;
    stats.UpdateCurrentStats(unit);
    // The maximum rose by 50, so 30 becomes 80. Keeping the share of 30 in 100 would have given
    // 45.
    EXPECT_FLOAT_EQ(Hp(), 80);
    EXPECT_FLOAT_EQ(MaxHp(), 150);
    Base(StatType::BaseHP) = 60;
    stats.UpdateCurrentStats(unit);
    EXPECT_FLOAT_EQ(Hp(), 60);
    world.GetPool<Core::AutoBattles::Damages::IsDie>().Add(unit.Id);
    Hp() = 0;
    Base(StatType::BaseHP) = 200;
    stats.UpdateCurrentStats(unit);
    // The maximum rises by 140, but the IsDie mark keeps that rise from the unit.
    EXPECT_FLOAT_EQ(Hp(), 0);
}

TEST_F(StatsServiceTest, TheDamageFactorTakesMultipliersFromTheDealerAndReductionsFromTheTarget) {
    const auto target = world.PackEntityWithWorld(world.NewEntity());
    auto& dealerStats = world.GetPool<CurrentStats>().Get(unit.Id).Value;
    auto& targetStats = world.GetPool<CurrentStats>().Add(target.Id).Value;
    dealerStats[StatType::DMGMult] = 0.5F;
    targetStats[StatType::DMGReductMult] = 0.2F;
    // 1.5 x (1 - 0.2) = 1.2. The first list names extra multipliers read from the dealer, the
    // second extra reductions read from the target.
    EXPECT_FLOAT_EQ(StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(unit, target, {}, {}), 1.2F);
    dealerStats[StatType::SkillATKMult] = 0.5F;
    EXPECT_FLOAT_EQ(StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(unit, target, {StatType::SkillATKMult}, {}),
                    1.8F);
    dealerStats[StatType::SkillATKMult] = 0;
    targetStats[StatType::SkillATKMult] = 0.5F;
    EXPECT_FLOAT_EQ(StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(unit, target, {StatType::SkillATKMult}, {}),
                    1.2F);
    // The target's 0.5 had no effect when named as a multiplier; named as a reduction it gives 1.2
    // x (1 - 0.5) = 0.6.
    EXPECT_FLOAT_EQ(StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(unit, target, {}, {StatType::SkillATKMult}),
                    0.6F);
}

TEST(StatsData, DifferenceKeepsTheLeftTypesAndUsesTheFirstRightEntryOfEach) {
    const StatsData a{{{StatType::ATK, 10}, {StatType::BaseHP, 5}}};
    const StatsData b{{{StatType::BaseHP, 2}, {StatType::BaseHP, 100}, {StatType::DodgeChance, 1}}};
    const auto difference = a - b;
    // BaseHP is 5 - 2 = 3, the later right entry of 100 being ignored; ATK has no partner and
    // stays 10, and DodgeChance, found on the right alone, is dropped.
    EXPECT_EQ(difference.Stats, (std::vector<StatData>{{StatType::ATK, 10}, {StatType::BaseHP, 3}}));
    EXPECT_EQ((2.0F * a).Stats, (std::vector<StatData>{{StatType::ATK, 20}, {StatType::BaseHP, 10}}));
    // Unlike the subtraction, the dictionary adds up entries of one type: 2 + 100 = 102.
    EXPECT_FLOAT_EQ(ProxyStats::ToDictionary(b.Stats)[StatType::BaseHP], 102);
}

TEST(StatsData, AStatEntryThatNamesNoStatIsRefusedWithItsKey) {
    engine::storage::ReadContext ctx("Units/Bad.json");
    // Has to live through the call, as it supplies the Stats part of the key in the message.
    const engine::storage::KeyScope key(ctx, "Stats");
    try {
        CheckStatList({{StatType::ATK, 1}, {StatType::Unknown, 2}}, ctx);
        ADD_FAILURE() << "no error";
    } catch (const engine::storage::DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Units/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("Stats[1].Type"), std::string::npos) << message;
    }
}

} // namespace

/*
 * Checks what a unit holds right after it is made and how its stat layers add up later. Enemies
 * are created straight through the factory with chosen coefficients, while the character is the
 * one the battle scene has already made. Tests that write to stat pools by hand ask for a
 * recalculation and run a frame before they read the final values.
 */
#include "Core/AutoBattles/Units/UnitFactory.h"

#include "Core/AutoBattles/Stats/StatsService.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/AutoBattles/Units/UnitSystems.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;

struct UnitFactoryTest : battle_testing::BattleScene {
    // Both global multipliers start at 9, a value no coefficient in the cases produces, so a
    // replaced multiplier cannot be mistaken for a kept one.
    Common::Ecs::PackedEntityPtr MakeEnemy(float coefficient) {
        Units::UnitData data;
        data.Prefab = Units::SlimeTemplateName;
        data.Stats = {{StatType::BaseHP, 10}, {StatType::ATK, 10}, {StatType::GlobalHPMult, 9}, {StatType::GlobalATKMult, 9}};
        const auto entity = Resolve<Units::UnitFactory>().CreateUnit(
            data, {}, Stats::ProxyStats::ToDictionary(data.Stats), {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr, true, 3,
            coefficient, World());
        // The packed form lets the fixture's helpers and the checks refer to the entity after
        // creation.
        return Common::Ecs::EcsFactory::GetPackedEntity(entity, World());
    }
};

// k above 0 replaces the global multipliers by 2.5 k and k; k of 0 or below keeps the unit's own.
TEST_F(UnitFactoryTest, ABattleCoefficientAboveZeroReplacesTheGlobalMultipliers) {
    const struct {
        float K, Hp, Atk;
    } cases[] = {{0, 9, 9}, {-0.5F, 9, 9}, {0.2F, 0.5F, 0.2F}};
    // For k = 0.2 the hit point multiplier is 2.5 * 0.2 = 0.5 and the attack multiplier 0.2, while
    // 0 and -0.5 both leave 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.K);
        const auto enemy = MakeEnemy(c.K);
        const auto& meta = Common::Ecs::EcsFactory::Get<Stats::MetaStats>(enemy->Entity).Value;
        EXPECT_FLOAT_EQ(meta[StatType::GlobalHPMult], c.Hp);
        EXPECT_FLOAT_EQ(meta[StatType::GlobalATKMult], c.Atk);
        // Base 10 with multiplier 9 gives 10 * (1 + 9) = 100, and with 0.5 it gives 15.
        EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(enemy), 10 * (1 + c.Hp)) << "a new unit starts at full hit points";
        EXPECT_TRUE(Has<Units::Enemy>(enemy));
        EXPECT_EQ(Value<Units::DefaultOrderInLayer>(enemy), 3);
    }
    EXPECT_FLOAT_EQ(Units::Systems::EnemyBattleCoefficient(0, 0.5F), 0.5F);
    // The two values do not simply add up to 0.7: the result 0.8 equals 1.2 * 1.5 - 1. With 0 as
    // the first, the second comes back unchanged.
    EXPECT_FLOAT_EQ(Units::Systems::EnemyBattleCoefficient(0.2F, 0.5F), 0.8F);
}

// The character of the first pass: the tuned stats, its start perks' roster, its slot's place.
TEST_F(UnitFactoryTest, TheCharacterIsMadeInTheFirstPassWithItsRosterFromItsStartPerks) {
    const auto& character = Resolve<Units::CharacterService>().Entity();
    ASSERT_TRUE(Common::Ecs::EcsFactory::IsValid(character));
    const auto& base = Common::Ecs::EcsFactory::Get<Stats::MetaStats>(character->Entity).Value;
    EXPECT_GT(base[StatType::BaseHP], 0);
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(character), base[StatType::BaseHP]) << "at full hit points";
    EXPECT_FLOAT_EQ(Value<Stats::FinalAttack>(character), base[StatType::ATK]);
    // The stats are checked before this frame and the roster only after it.
    Frame();
    const auto& roster = Common::Ecs::EcsFactory::Get<BattleActions::BattleActions>(character->Entity).Value;
    // Its strike and its counter-attack.
    ASSERT_EQ(roster.size(), 2U);
    // Every action must point back to the character that owns it.
    for (const auto& holder : roster) EXPECT_EQ(holder->Entity(), character);
}

// The battle's layer goes back to 0 after a won battle, the shield with it; the run's layer stays.
TEST_F(UnitFactoryTest, ClearingTheBattleLayerZeroesItAndTheShieldAndKeepsTheRunsLayer) {
    const auto& character = Resolve<Units::CharacterService>().Entity();
    auto& world = World();
    // Taken before the layers change, so the sums below hold whatever attack the character is
    // tuned to.
    const float attack = Value<Stats::FinalAttack>(character);
    world.GetPool<Stats::BattleStats>().Get(character->Entity.Id).Value[StatType::ATK] = 5;
    world.GetPool<Stats::SessionStats>().Get(character->Entity.Id).Value[StatType::ATK] = 7;
    Common::Ecs::EcsFactory::GetOrCreate<Stats::Shield>(character->Entity).Value = 12;
    // The layers were written directly into their pools, so the final stats must be asked to
    // recalculate.
    Common::Ecs::EcsFactory::GetOrCreate<Stats::UpdateCurrentStats>(character->Entity);
    Frame();
    // Both layers count: 5 from the battle and 7 from the run make 12.
    EXPECT_FLOAT_EQ(Value<Stats::FinalAttack>(character), attack + 12);
    (void)Stats::StatRequests::ClearBattleStatsRequest(world);
    Frame();
    // Only the 5 of the battle layer is gone. No new recalculation is asked for here, so clearing
    // the layer has to bring the final attack up to date as well.
    EXPECT_FLOAT_EQ(Value<Stats::FinalAttack>(character), attack + 7);
    EXPECT_FLOAT_EQ(Value<Stats::Shield>(character), 0);
}

} // namespace

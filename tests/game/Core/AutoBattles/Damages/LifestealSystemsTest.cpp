#include "Core/AutoBattles/Damages/LifestealSystems.h"

#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;
using Common::Ecs::EcsFactory;
using Damages::DamageRequests;

struct LifestealSystemsTest : battle_testing::BattleScene {
    // A plain hit (no dodge, no critical) that may steal life and kill outright.
    void Hit(const Common::Ecs::PackedEntityPtr& dealer, const Common::Ecs::PackedEntityPtr& target, float damage,
             bool lifesteal, bool instantKill) {
        (void)DamageRequests::DealDamage(damage, dealer, target, 1, 0, false, lifesteal, false, false, instantKill,
                                         Damages::DamageTextFormatType::Unknown, World());
    }
};

// The gain comes from the computed damage; the hits of one pass add up and the total is capped.
TEST_F(LifestealSystemsTest, LifestealFollowsTheDamageDealtSumsPerPassAndIsCapped) {
    struct Case {
        const char* Name;
        float DealerHp;
        std::vector<float> Hits;
        bool CanLifesteal;
        float DealerHpAfter, Stolen;
    };
    const Case cases[] = {
        {"100 on a target of 10 at 0.2 gives 20", 50, {100}, true, 70, 20},
        {"two hits add up", 50, {50, 25}, true, 65, 15},
        {"capped at the maximum, the number still whole", 190, {100}, true, 200, 20},
        {"an attack that may not steal", 50, {100}, false, 50, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto dealer = MakeUnit(false, {{StatType::BaseHP, 200}, {StatType::LifestealChance, 1}, {StatType::LifestealEffect, 0.2F}});
        const auto target = MakeUnit(true, {{StatType::BaseHP, 10}});
        Frame();
        EcsFactory::Get<Stats::CurrentHp>(dealer->Entity).Value = c.DealerHp;
        for (const float hit : c.Hits) Hit(dealer, target, hit, c.CanLifesteal, false);
        Frame();
        EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(dealer), c.DealerHpAfter);
        ASSERT_EQ(Has<Damages::WasLifesteal>(dealer), c.Stolen >= 0);
        if (c.Stolen >= 0) {
            EXPECT_FLOAT_EQ(Value<Damages::WasLifesteal>(dealer), c.Stolen);
        }
        Frame();
        EXPECT_FALSE(Has<Damages::WasLifesteal>(dealer)) << "one pass only";
    }
}

// Any immunity above 0 protects without a draw; a kill keeps the hit points; the dead do not die again.
TEST_F(LifestealSystemsTest, InstantKillsSpareTheImmuneAndTheDeadAndKeepTheHitPoints) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}, {StatType::InstantKillChance, 1}});
    const auto immune = MakeUnit(true, {{StatType::BaseHP, 100}, {StatType::InstantKillImmunity, 0.01F}});
    const auto victim = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto dead = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    EcsFactory::GetOrCreate<Damages::IsDie>(dead->Entity);
    {
        // The damage numbers of the three hits scatter first (three draws each), then the one roll.
        engine::core::ScriptedRandom draws;
        for (int i = 0; i < 3 * 3; ++i) draws.PushFloat(0.5F);
        draws.PushFloat(1);
        const engine::core::ScopedRandomSource scoped(draws);
        Hit(dealer, immune, 10, false, true);
        Hit(dealer, dead, 10, false, true);
        Hit(dealer, victim, 10, false, true);
        Frame();
        EXPECT_TRUE(draws.Empty()) << "one roll, for the victim alone";
    }
    EXPECT_FALSE(Has<Damages::IsDie>(immune));
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(immune), 90);
    EXPECT_FALSE(Has<Damages::WasDied>(dead)) << "a dead unit hit again does not die again";
    EXPECT_FALSE(Has<Damages::WasInstantKill>(dead));
    EXPECT_TRUE(Has<Damages::IsDie>(victim));
    EXPECT_TRUE(Has<Damages::WasDied>(victim));
    EXPECT_TRUE(Has<Damages::WasInstantKill>(victim));
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(victim), 90) << "killed outright with its hit points";
}

// A hit that leaves 0 may still be an instant kill: the unit dies once, with the instant-kill mark.
TEST_F(LifestealSystemsTest, AHitToZeroCanStillKillOutrightAndDiesOnce) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}, {StatType::InstantKillChance, 1}});
    const auto target = MakeUnit(true, {{StatType::BaseHP, 10}});
    Frame();
    Hit(dealer, target, 10, false, true);
    Frame();
    EXPECT_TRUE(Has<Damages::WasInstantKill>(target));
    EXPECT_TRUE(Has<Damages::WasDied>(target));
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(target), 0);
}

} // namespace

/*
 * Sends damage requests through the scene's passes and checks what they leave on the target:
 * health, shield, and the marks for damage, dodge and death. Hit only queues a request, so nothing
 * changes until the next Frame, and hits queued together are settled in the same pass. The
 * remaining tests cover the tags that critical hits put on the current action and the chance roll
 * behind dodges and criticals.
 */
#include "Core/AutoBattles/Damages/DamageSystems.h"

#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;
using Damages::DamageRequests;

struct DamageSystemsTest : battle_testing::BattleScene {
    // One hit as a battle effect asks for it: dodgeable and critable.
    void Hit(const Common::Ecs::PackedEntityPtr& dealer, const Common::Ecs::PackedEntityPtr& target, float damage,
             float multiplier, float defense) {
        (void)DamageRequests::DealDamage(damage, dealer, target, multiplier, defense, true, false, true, true, false,
                                         Damages::DamageTextFormatType::Unknown, World());
    }
};

// Defence, then the factor, then the shield, then the critical hit, each on what the step before left.
TEST_F(DamageSystemsTest, AHitPassesDefenceFactorShieldAndCriticalInThatOrder) {
    struct Case {
        const char* Name;
        // A DodgeChance of -1 rules a dodge out and 1 forces it, so no case depends on luck.
        float Damage, Multiplier, Defense, Shield, CritChance, DodgeChance;
        float HpAfter, ShieldAfter;
        bool Damaged;
    };
    // For the critical case, 50 less 10 defence leaves 40, and the 0.5 critical bonus makes it 60,
    // so 100 health drops to 40. With a factor of -0.5 the damage would be -25; it counts as 0, so
    // neither health nor shield moves. The dodged case loses its shield of 50 all the same,
    // because the dodge takes away only the loss of health.
    const Case cases[] = {
        {"defence above the attack still counts as a hit", 20, 1, 30, 0, 0, -1, 100, 0, true},
        {"a factor below 0 neither heals nor grows the shield", 50, -0.5F, 0, 10, 0, -1, 100, 10, true},
        {"a shield of 50 takes 50 of 80", 80, 1, 0, 50, 0, -1, 70, 0, true},
        {"a shield of 100 takes all of 80", 80, 1, 0, 100, 0, -1, 100, 20, true},
        {"a critical hit multiplies what the shield left", 50, 1, 10, 0, 1, -1, 40, 0, true},
        {"a dodged hit still spends the shield", 80, 1, 0, 50, 0, 1, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New units for each case, so health, shield and marks don't carry over.
        const auto dealer = MakeUnit(false, {{StatType::ATK, 1}, {StatType::CritChance, c.CritChance}, {StatType::CritATKMult, 0.5F}});
        const auto target = MakeUnit(true, {{StatType::BaseHP, 100}, {StatType::DodgeChance, c.DodgeChance}});
        Frame();
        // Set after the setup pass, so the hit meets exactly the shield of the case.
        Common::Ecs::EcsFactory::GetOrCreate<Stats::Shield>(target->Entity).Value = c.Shield;
        Hit(dealer, target, c.Damage, c.Multiplier, c.Defense);
        Frame();
        EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(target), c.HpAfter);
        EXPECT_FLOAT_EQ(Value<Stats::Shield>(target), c.ShieldAfter);
        EXPECT_EQ(Has<Damages::WasDamage>(target), c.Damaged);
        // A hit leaves one of the two marks, never both and never neither.
        EXPECT_EQ(Has<Damages::WasDodge>(target), !c.Damaged);
    }
}

TEST_F(DamageSystemsTest, TwoHitsInOnePassKillOnceAndTheDeadStayForTheirDieTime) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}});
    const auto target = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    Hit(dealer, target, 60, 1, 0);
    // The two hits add up to 120 against 100 health: the second one kills, and health stops at 0
    // instead of reaching -20.
    Hit(dealer, target, 60, 1, 0);
    Frame();
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(target), 0);
    EXPECT_TRUE(Has<Damages::IsDie>(target));
    EXPECT_TRUE(Has<Damages::WasDied>(target));
    // WasDied marks only the pass of the death, while IsDie stays. Another hit on the dead unit
    // must not bring WasDied back.
    Hit(dealer, target, 10, 1, 0);
    Frame();
    EXPECT_FALSE(Has<Damages::WasDied>(target)) << "a dead unit does not die again";
    // At 1/60 of a second a pass this is one second, which has to outlast the die time.
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_FALSE(Common::Ecs::EcsFactory::IsValid(target)) << "gone once its die time ran out";
}

// Only the acting unit's critical hits tag the current action, once per critical hit.
TEST_F(DamageSystemsTest, ACriticalHitTagsTheActionOnlyWhenItsDealerActs) {
    const auto actor = MakeUnit(false, {{StatType::ATK, 1}, {StatType::CritChance, 1}});
    const auto other = MakeUnit(false, {{StatType::ATK, 1}, {StatType::CritChance, 1}});
    // Enough health to live through all three hits, and no dodging, so each hit lands as a
    // critical one.
    const auto target = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, -1}});
    Frame();
    auto& current = Resolve<BattleRounds::CurrentBattleActionProvider>();
    // Makes the actor the acting unit. The empty config is enough, since only the action's owner
    // and its tags matter here.
    current.SetCurrentBattleAction(Resolve<BattleActions::BattleActionFactory>().CreateAction(
                                       std::make_shared<BattleActions::BattleActionConfig>(), actor, {}),
                                   {});
    Hit(actor, target, 10, 1, 0);
    Hit(actor, target, 10, 1, 0);
    // This hit is critical too, so a third tag would appear if the dealer weren't compared with
    // the acting unit.
    Hit(other, target, 10, 1, 0);
    Frame();
    EXPECT_EQ(current.CurrentTags(),
              (std::vector<BattleActions::BattleActionTag>{BattleActions::BattleActionTag::Critical,
                                                           BattleActions::BattleActionTag::Critical}));
    current.ClearCurrentBattleAction();
}

// p >= 1 always succeeds, p < 0 never, whatever is drawn.
TEST_F(DamageSystemsTest, ChancesOfOneOrMoreAlwaysPassAndBelowZeroNever) {
    // The draw is random, so one success could be luck; repeating it makes a wrong comparison at
    // the limits likely to show.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(Damages::Systems::ChanceSucceeds(1));
        EXPECT_TRUE(Damages::Systems::ChanceSucceeds(2));
        EXPECT_FALSE(Damages::Systems::ChanceSucceeds(-0.01F));
    }
}

} // namespace

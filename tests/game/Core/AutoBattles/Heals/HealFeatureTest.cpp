/*
 * Runs heal requests through whole frames of a battle scene and checks the hit points, flags and
 * flying numbers they leave. A test builds units, runs one frame, then overwrites CurrentHp by
 * hand, queues requests and runs a second frame, in which they are applied. The hit points show
 * what was really gained while the flying texts show what was asked for, so the two are checked
 * apart. The last test goes in through the battle effect factory instead, and so also covers how
 * the amount is worked out.
 */
#include "Core/AutoBattles/Heals/HealFeature.h"

#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Heals/HealComponents.h"
#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "Core/UI/FlyTexts/UIFlyView.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;
using Heals::HealRequests;

struct HealFeatureTest : battle_testing::BattleScene {
    // The texts of the flying items still on screen, sorted.
    std::vector<std::string> FlyTexts() const {
        std::vector<std::string> texts;
        for (auto* item : Common::Utils::Helper::FindOfType<UIFlyItem>(app->Scenes())) {
            // An item marked for destruction no longer counts as on screen, and one without a text
            // object has nothing to read.
            if (!item->GetObject().IsPendingDestroy() && item->GetText() != nullptr) texts.push_back(item->GetText()->GetPlainText());
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    long Count(const std::string& text) const {
        const auto texts = FlyTexts();
        return std::count(texts.begin(), texts.end(), text);
    }
};

// Each request is applied on what the one before left and capped; each shows the amount asked for.
TEST_F(HealFeatureTest, HealsAreCappedAtTheMaximumYetShownAtTheRequestedAmount) {
    struct Case {
        const char* Name;
        float HpBefore;
        std::vector<float> Heals;
        float HpAfter;
    };
    const Case cases[] = {
        {"full hit points healed by 30 stay full", 100, {30}, 100},
        {"two heals in one pass, the second capped", 50, {30, 40}, 100},
        {"a heal of 0", 40, {0}, 40},
        {"a part of a hit point is kept", 10, {2.5F}, 12.5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto unit = MakeUnit(true, {{StatType::BaseHP, 100}});
        Frame();
        Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(unit->Entity).Value = c.HpBefore;
        // The cases share one scene, so numbers of earlier cases may still be flying; this
        // snapshot is the base from which the new ones are counted.
        const auto before = FlyTexts();
        for (const float heal : c.Heals) (void)HealRequests::AddHeal(World(), heal, unit);
        Frame();
        EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(unit), c.HpAfter);
        EXPECT_TRUE(Has<Heals::WasHealAdded>(unit));
        for (const float heal : c.Heals) {
            const auto text = UIFlyView::HealText(heal);
            // Expects the old texts plus one for each request of this amount. In the second case
            // 50 + 30 = 80 and 80 + 40 is cut to 100, yet 30 and 40 each appear in full.
            EXPECT_EQ(Count(text), std::count(before.begin(), before.end(), text) +
                                       std::count(c.Heals.begin(), c.Heals.end(), heal))
                << text;
        }
        Frame();
        EXPECT_FALSE(Has<Heals::WasHealAdded>(unit)) << "the flag lasts one pass";
        EXPECT_TRUE(World().Filter<Heals::AddHeal>().End().GetEntitiesCount() == 0) << "requests last one pass";
    }
}

TEST_F(HealFeatureTest, ADeadUnitGainsHitPointsButStaysDeadAndAVanishedOneIsSkipped) {
    const auto dead = MakeUnit(true, {{StatType::BaseHP, 100}});
    const auto gone = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(dead->Entity).Value = 0;
    Common::Ecs::EcsFactory::GetOrCreate<Damages::IsDie>(dead->Entity);
    (void)HealRequests::AddHeal(World(), 25, dead);
    (void)HealRequests::AddHeal(World(), 25, gone);
    // The unit goes after its request was queued, so the pass meets a request whose target handle
    // is no longer valid and must get past it.
    World().DelEntity(gone->Entity.Id);
    Frame();
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(dead), 25);
    EXPECT_TRUE(Has<Damages::IsDie>(dead));
    EXPECT_FALSE(Common::Ecs::EcsFactory::IsValid(gone));
}

// 50 of 100 healed by 30 and hit by 60 in the same pass: healed first, it lives with 20.
TEST_F(HealFeatureTest, APassHealsBeforeItsDamage) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}});
    const auto unit = MakeUnit(true, {{StatType::BaseHP, 100}});
    Frame();
    // The damage is requested before the heal, so the result cannot come from the order of the
    // requests: 50 + 30 - 60 leaves 20, while damage first would use up all 50.
    Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(unit->Entity).Value = 50;
    (void)Damages::DamageRequests::DealDamage(60, dealer, unit, 1, 0, false, false, false, false, false,
                                              Damages::DamageTextFormatType::Unknown, World());
    (void)HealRequests::AddHeal(World(), 30, unit);
    Frame();
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(unit), 20);
    EXPECT_FALSE(Has<Damages::IsDie>(unit));
}

// The basic heal asks for ceil(the creator's maximum x share x (1 + bonuses)), whoever the target.
TEST_F(HealFeatureTest, TheBasicHealComesFromTheCreatorsMaximumAndItsBonusesRoundedUp) {
    const auto creator = MakeUnit(false, {{StatType::BaseHP, 95}, {StatType::AdditionalHeal, 0.5F}});
    const auto target = MakeUnit(false, {{StatType::BaseHP, 1000}});
    Frame();
    // Both start at 10, which leaves room for the whole heal under either maximum, 95 and 1000, so
    // no cap hides the amount.
    Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(creator->Entity).Value = 10;
    Common::Ecs::EcsFactory::Get<Stats::CurrentHp>(target->Entity).Value = 10;
    auto heal = std::make_shared<BattleEffects::BasicHeal>();
    heal->FromMaxHpPercent = 0.1F;
    heal->HealMultipliers = {StatType::AdditionalHeal};
    auto& effects = Resolve<BattleEffects::BattleEffectFactory>();
    effects.ApplyEffects({heal}, creator, target, 1);
    // The same heal object is applied again, this time through the overload that names no target.
    effects.ApplyEffects({heal}, creator, 1);
    Frame();
    // 95 x 0.1 x 1.5 = 14.25, asked as 15.
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(target), 25);
    EXPECT_FLOAT_EQ(Value<Stats::CurrentHp>(creator), 25) << "its own target is the creator";
    EXPECT_EQ(Count("+15"), 2);
}

} // namespace

/*
 * Checks what a player sees of a hit: the flying number, the colour flash, the shake, and the
 * burst or puff. The first tests let whole passes run and then read the scene. The later ones set
 * requests or marks by hand and call single view systems, then clean up themselves because no pass
 * does it for them. The fixture keeps one dealer and one target, and remembers which flying items
 * it has already reported.
 */
#include "Core/AutoBattles/Damages/DamageViewSystems.h"

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Core::AutoBattles;
using battle_testing::StatType;
using Common::Ecs::EcsFactory;
using Damages::DamageRequests;
using Damages::DamageTextFormatType;
using Core::Shakes::ShakeIntensityType;

TEST(DamageText, IsTheFirstFormatOfTheTypeOrMinusTheWholeDamage) {
    const std::vector<DamageTextFormatData> formats = {
        {DamageTextFormatType::Critical, "-{0}!"},
        {DamageTextFormatType::Poison, "poison {0}"},
        {DamageTextFormatType::Poison, "never {0}"},
    };
    struct Case {
        float Damage;
        bool HasFormat;
        DamageTextFormatType Type;
        std::vector<DamageTextFormatData> Formats;
        const char* Text;
    };
    // The damage is cut, not rounded: 12.7 gives 12 and 5.9 gives 5, and 0.4 still shows as -0.
    // Fire has no entry in the list and falls back to the plain text. The last case has no format
    // at all, so the Critical entry isn't used although the list contains it.
    const Case cases[] = {
        {12.7F, true, DamageTextFormatType::Unknown, {DamageTextFormatData{}}, "-12"},
        {0.4F, true, DamageTextFormatType::Unknown, {DamageTextFormatData{}}, "-0"},
        {12.7F, true, DamageTextFormatType::Fire, formats, "-12"},
        {30, true, DamageTextFormatType::Critical, formats, "-30!"},
        {5.9F, true, DamageTextFormatType::Poison, formats, "poison 5"},
        {7, false, DamageTextFormatType::Critical, formats, "-7"},
    };
    for (const Case& c : cases) {
        const Damages::DamageTextFormat format{c.Type};
        EXPECT_EQ(Damages::GetDamageText(c.Damage, c.HasFormat ? &format : nullptr, c.Formats), c.Text) << c.Text;
    }
}

struct DamageViewSystemsTest : battle_testing::BattleScene {
    Common::Ecs::PackedEntityPtr dealer;
    Common::Ecs::PackedEntityPtr target;

    void SetUp() override {
        // The base sets up the scene first; MakeUnit and Frame need it.
        BattleScene::SetUp();
        dealer = MakeUnit(false, {{StatType::ATK, 1}});
        // A dodge chance of 1 makes the target dodge whenever a hit allows it. Hit doesn't allow
        // it unless asked, so each call decides whether it lands.
        target = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, 1}});
        Frame();
    }
    void Hit(float damage, bool tryDodge = false) {
        (void)DamageRequests::DealDamage(damage, dealer, target, 1, 0, false, false, tryDodge, false, false,
                                         DamageTextFormatType::Unknown, World());
    }
    // The texts of the flying items made since the last call.
    std::vector<std::string> NewTexts() {
        std::vector<std::string> texts;
        for (auto* item : Common::Utils::Helper::FindOfType<UIFlyItem>(app->Scenes())) {
            // Items about to be destroyed are left out, as are those an earlier call has returned.
            if (item->GetObject().IsPendingDestroy() || std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
            seen.push_back(item);
            texts.push_back(item->GetText()->GetPlainText());
        }
        // Sorted as text, so the result doesn't depend on the order in which items are found. That
        // puts -12 before -3, and numbers before Miss.
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Only valid while the flash is running, since the component is removed at its end.
    [[nodiscard]] float FlashTime() const {
        return EcsFactory::Get<Damages::IsDuringChangeMaterialColorOnHit>(target->Entity).CurrentTime;
    }
    [[nodiscard]] glm::vec4 Tint() const {
        // Reads the colour from the renderer's material, so it shows what is drawn and not what
        // the flash intends.
        auto* view = EcsFactory::Get<Units::MonoUnitHolder>(target->Entity).Value.Get();
        return view->Renderer.Get()->GetMaterialColor(Units::MonoUnit::TintColorProperty);
    }
    std::vector<UIFlyItem*> seen;
};

// Two hits of a pass: two numbers and one flash; a dodged hit shows its Miss and no number.
TEST_F(DamageViewSystemsTest, EachLandedHitShowsItsNumberAndADodgedOneOnlyItsMiss) {
    (void)NewTexts();
    Hit(12.7F);
    Hit(3);
    Frame();
    EXPECT_EQ(NewTexts(), (std::vector<std::string>{"-12", "-3"}));
    EXPECT_FLOAT_EQ(FlashTime(), 1.0F / 60) << "one flash, advanced once in the pass";

    // Both hits fall in one pass, but only the first may be dodged. The missing -40 shows that a
    // dodge suppresses its own number and not the other hit's.
    Hit(40, true);
    Hit(5);
    Frame();
    EXPECT_EQ(NewTexts(), (std::vector<std::string>{"-5", "Miss"}));
}

TEST_F(DamageViewSystemsTest, TheFlashRunsToItsEndAndANewHitStartsItAgain) {
    const auto config = Resolve<BattleServices>().Config();
    Hit(1);
    Frame();
    // The flash has two stretches, and its whole length is their sum in seconds. Times 60 gives
    // the passes it takes.
    const float total = config->NextHitColorTime + config->EndHitColorTime;
    const int halfway = static_cast<int>(total * 60 / 2);
    for (int frame = 0; frame < halfway; ++frame) Frame();
    // Makes sure the first flash is still running, or the next hit would start a new one instead
    // of restarting it.
    ASSERT_TRUE(Has<Damages::IsDuringChangeMaterialColorOnHit>(target));
    Hit(1);
    Frame();
    EXPECT_FLOAT_EQ(FlashTime(), 1.0F / 60) << "restarted by the new hit";
    // The cast can drop part of a pass, so two more are added to be past the end.
    for (int frame = 0; frame < static_cast<int>(total * 60) + 2; ++frame) Frame();
    EXPECT_FALSE(Has<Damages::IsDuringChangeMaterialColorOnHit>(target));
    auto* view = EcsFactory::Get<Units::MonoUnitHolder>(target->Entity).Value.Get();
    EXPECT_EQ(Tint(), view->DefaultTintColor()) << "back to the unit's own colours";
}

// Requests made by hand and the steps called directly, so the shake requests can be counted
// before the shake system serves them.
TEST_F(DamageViewSystemsTest, LandedHitsShakeWithTheirStrengthCriticalOnesWithTheirOwn) {
    auto& world = World();
    auto& services = Resolve<BattleServices>();
    struct Case {
        ShakeIntensityType Value, CritValue;
        bool Critical, Landed;
    };
    // The first request should give Light and the second, being critical, Heavy. The third didn't
    // land; its Medium occurs nowhere else, so a shake from it would stand out in the result.
    const Case cases[] = {
        {ShakeIntensityType::Light, ShakeIntensityType::Heavy, false, true},
        {ShakeIntensityType::Light, ShakeIntensityType::Heavy, true, true},
        {ShakeIntensityType::Medium, ShakeIntensityType::Heavy, false, false},
    };
    for (const Case& c : cases) {
        const auto request = DamageRequests::DealDamage(1, dealer, target, 1, 0, false, false, false, false, false,
                                                        DamageTextFormatType::Unknown, world);
        DamageRequests::AddShakeIntensity(request, c.Value, c.CritValue, world);
        if (c.Critical) world.GetPool<Damages::Critable>().Add(request);
        if (c.Landed) world.GetPool<Damages::WasDamage>().Add(request);
    }
    Damages::Systems::DamageShakeIntensitySystem(world, services);
    Damages::Systems::DamageShakeEffectSystem(world, services);
    std::vector<ShakeIntensityType> shakes;
    for (const auto entity : world.Filter<Core::Shakes::ShakeRequest, Core::Shakes::ShakeIntensity>().End()) {
        shakes.push_back(world.GetPool<Core::Shakes::ShakeIntensity>().Get(entity).Value);
    }
    // The order in which the requests are found doesn't matter, only which strengths there are.
    std::sort(shakes.begin(), shakes.end());
    EXPECT_EQ(shakes, (std::vector<ShakeIntensityType>{ShakeIntensityType::Light, ShakeIntensityType::Heavy}));
    // No pass has consumed these damage requests, so they're deleted here. They are copied to a
    // list first because deleting changes the filter being walked.
    for (const auto entity : EcsFactory::ToEntityList(world.Filter<Damages::DealDamage>().End())) world.DelEntity(entity);
}

// A unit without an animator still bursts when hit and puffs when it dies.
TEST_F(DamageViewSystemsTest, HitAndDeathEffectsComeWithOrWithoutAnAnimator) {
    auto& world = World();
    auto& services = Resolve<BattleServices>();
    auto* view = EcsFactory::Get<Units::MonoUnitHolder>(target->Entity).Value.Get();
    // The animated round comes first, because the provider is emptied in the second and not
    // restored.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "no animator");
        if (!animated) view->AnimatorProvider = {};
        // Both marks are set without any damage, so the two systems run for a unit that was hit
        // and died in the same pass.
        EcsFactory::GetOrCreate<Damages::WasDamage>(target->Entity);
        EcsFactory::GetOrCreate<Damages::WasDied>(target->Entity);
        Damages::Systems::HitUnitViewSystem(world, services);
        Damages::Systems::DieUnitViewSystem(world, services);
        std::vector<std::string> effects;
        for (const auto entity : EcsFactory::ToEntityList(world.Filter<Common::Ecs::Effects::SpawnEffectRequest>().End())) {
            effects.push_back(world.GetPool<Common::Ecs::Effects::SpawnEffectRequest>().Get(entity).Data->Prefab);
            // Deleted once read, so the second round finds only its own effects.
            world.DelEntity(entity);
        }
        EXPECT_EQ(effects, (std::vector<std::string>{Units::HitEffectTemplateName, Units::DieEffectTemplateName}));
        // The marks are taken off by hand, as no pass runs to clear them, and each round starts
        // from the same state.
        EcsFactory::Del<Damages::WasDamage>(target->Entity);
        EcsFactory::Del<Damages::WasDied>(target->Entity);
    }
}

} // namespace

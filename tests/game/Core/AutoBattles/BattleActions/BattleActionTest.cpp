/*
 * Runs battle actions by hand, one Update at a time, to pin when they hand over their effects, how
 * they end when their unit is deleted, and which tags they carry. Config describes an action, the
 * factory resolved from the scene turns it into one for a unit, and Start comes before the first
 * Update. IsWaitApplyEffect on the shared AutoBattleProvider is the sign that effects were handed
 * over, so the tests lower it before an update whose hand-over they check.
 */
#include "Core/AutoBattles/BattleActions/BattleAction.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using BattleActions::BattleActionState;

struct BattleActionTest : battle_testing::BattleScene {
    std::shared_ptr<BattleActions::BattleActionConfig> Config(float seconds, float projectile) {
        auto config = std::make_shared<BattleActions::BattleActionConfig>();
        auto execute = std::make_shared<BattleActions::TimeExecute>();
        execute->Seconds = seconds;
        config->ExecuteLogicData = execute;
        config->Effects = {std::make_shared<BattleEffects::AddShield>()};
        // With a projectile time of zero or less no projectile data is set, and the execute time
        // alone decides when the effects are handed over.
        if (projectile > 0) {
            config->ProjectileEffectData = std::make_shared<Common::Ecs::Effects::SpawnEffectData>();
            config->ProjectileEffectData->Prefab = Units::ArrowTemplateName;
            config->ProjectileEffectData->LifeTime = projectile;
        }
        return config;
    }
    // The update in which the effects are handed over, counted from 1.
    int ExecutedAt(const std::shared_ptr<BattleActions::BattleActionConfig>& config, const Common::Ecs::PackedEntityPtr& unit) {
        auto action = Resolve<BattleActions::BattleActionFactory>().CreateAction(config, unit, {});
        action->Start();
        auto& provider = Resolve<AutoBattleProvider>();
        for (int update = 1; update <= 10; ++update) {
            // The flag stays up after an earlier hand-over, as no frame runs here to lower it;
            // left up, it would make the first update look like the one.
            provider.IsWaitApplyEffect = false;
            const auto state = action->Update(0.2F);
            if (provider.IsWaitApplyEffect) {
                EXPECT_EQ(state, BattleActionState::Success) << "no end time: done in the same update";
                return update;
            }
        }
        // Zero means that ten updates, 2 s in all, passed without a hand-over.
        return 0;
    }
};

TEST_F(BattleActionTest, EffectsFireAfterTheExecuteTimeAndTheProjectilesFlight) {
    const auto unit = Resolve<Units::CharacterService>().Entity();
    EXPECT_EQ(ExecutedAt(Config(0, 0), unit), 1);
    EXPECT_EQ(ExecutedAt(Config(0.5F, 0), unit), 3) << "0.6 s reach 0.5 s";
    EXPECT_EQ(ExecutedAt(Config(0.5F, 0.3F), unit), 4) << "0.2 s of the third update and 0.2 s of the fourth";
}

// A unit gone before or during its action ends it at once as a success, touching nothing.
TEST_F(BattleActionTest, AnActionWhoseUnitIsGoneSucceedsAtOnce) {
    const auto unit = MakeUnit(false, {});
    // With 5 s to execute, a success after 0.1 s can only come from the missing unit.
    auto action = Resolve<BattleActions::BattleActionFactory>().CreateAction(Config(5, 0), unit, {});
    action->Start();
    World().DelEntity(unit->Entity.Id);
    Resolve<AutoBattleProvider>().IsWaitApplyEffect = false;
    EXPECT_EQ(action->Update(0.1F), BattleActionState::Success);
    EXPECT_FALSE(Resolve<AutoBattleProvider>().IsWaitApplyEffect);
    action->Clear();

    // A unit that died at its target walks home; destroyed mid-walk, the walk just ends.
    const auto walker = MakeUnit(false, {});
    Frame();
    Common::Ecs::EcsFactory::GetOrCreate<BattleMovements::IsNearTarget>(walker->Entity);
    Common::Ecs::EcsFactory::GetOrCreate<BattleMovements::ReturnToStartTime>(walker->Entity).Value = 1;
    // MakeUnit put the walker at the origin, so from here it still has a way to go and the first
    // update below does not finish the walk.
    Common::Ecs::EcsFactory::Get<Common::Ecs::TransformComponent>(walker->Entity).Transform->SetPosition({5, 0, 0});
    auto walk = Resolve<BattleActions::BattleActionFactory>().CreateAction(Config(0, 0), walker, {});
    walk->SetMovingLogic(BattleActions::MoveToStartData{walker, 1}, std::nullopt);
    walk->Start();
    EXPECT_FALSE(Has<BattleMovements::IsNearTarget>(walker)) << "the marks go as the walk home starts";
    EXPECT_EQ(walk->Update(0.1F), BattleActionState::Running);
    World().DelEntity(walker->Entity.Id);
    EXPECT_EQ(walk->Update(0.1F), BattleActionState::Success);
}

TEST_F(BattleActionTest, RemoveTagsTakeOneOccurrenceEachAndIgnoreTagsTheActionLacks) {
    auto config = Config(0, 0);
    using Tag = BattleActions::BattleActionTag;
    config->Tags = {Tag::BasicAttack, Tag::Critical, Tag::BasicAttack};
    const auto unit = Resolve<Units::CharacterService>().Entity();
    // The first BasicAttack is the one taken: from BasicAttack, Critical, BasicAttack the rest is
    // Critical, BasicAttack, in the old order. Poison matches nothing.
    const auto action = Resolve<BattleActions::BattleActionFactory>().CreateAction(config, unit, {Tag::BasicAttack, Tag::Poison});
    EXPECT_EQ(action->Tags(), (std::vector<Tag>{Tag::Critical, Tag::BasicAttack}));
}

} // namespace

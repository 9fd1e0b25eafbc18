/*
 * Sends prepare-battle requests into a running battle scene and checks what the unit systems make
 * of them. The first test looks at where a wave belongs, its scaled stats and its run-in to those
 * places. The second repeats the request and watches the run window's fight banner. Requests take
 * effect only when frames are run, so each check follows a counted number of them.
 */
#include "Core/AutoBattles/Units/UnitSystems.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleRequests.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Units/MonoUnitBattleSlot.h"
#include "Core/AutoBattles/UI/AutoBattleLabels.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/UI/CoreGame.h"
#include "UI/UIMainService.h"
#include "Infrastructure/AssetProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using namespace Core::AutoBattles;

struct UnitSystemsTest : battle_testing::BattleScene {};

// A wave of more units than slots puts every extra unit on the last slot; the wave runs in from the
// offset, scaled by the battle, and the battle's round counter starts at 1.
TEST_F(UnitSystemsTest, AWaveLargerThanTheSlotsSharesTheLastSlotAndRunsInFromTheOffset) {
    auto slime = Resolve<Infrastructure::AssetProvider>().Load<Units::UnitConfig>("Units/Slime");
    ASSERT_NE(slime, nullptr);
    Core::Levels::BattleData battle;
    battle.EnemyBattleStatsCoefficient = 0.2F;
    // With a level scale of 0 the battle's 0.2 is used as it is, which gives the multiplier 2.5 *
    // 0.2 = 0.5 expected below.
    battle.LevelBaseEnemyScaleValue = 0;
    Units::UnitsSet set;
    for (int i = 0; i < 6; ++i) set.UnitConfigs.emplace_back("Units/Slime", slime);
    battle.EnemySets = {set};
    (void)AutoBattleRequests::PrepareBattleRequest(battle, World());
    Frame();
    EXPECT_TRUE(Resolve<AutoBattleProvider>().IsDefaultBattle);
    EXPECT_EQ(Resolve<BattleRounds::BattleRoundProvider>().CurrentRound, 1);
    // The shared data holds its scene data by a more general type; the cast gives null if this is
    // not the battle's scene data.
    auto* scene = dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(
        Resolve<Common::Ecs::Shared::SharedDataProvider>().GetSharedData()->SceneData);
    ASSERT_NE(scene, nullptr);
    const auto& slots = scene->SpawnUnitPoints();
    std::vector<glm::vec3> homes;
    for (const auto entity : World().Filter<Units::Enemy>().End()) {
        // This is the unit's home, not where it stands now, so it can be compared with the slots
        // while the unit is still running in.
        homes.push_back(World().GetPool<BattleMovements::StartPosition>().Get(entity).Value);
        EXPECT_TRUE(World().GetPool<Units::IsDuringRun>().Has(entity)) << "the wave starts its run-in at once";
        EXPECT_FLOAT_EQ(World().GetPool<Stats::MetaStats>().Get(entity).Value[battle_testing::StatType::GlobalHPMult], 0.5F);
    }
    ASSERT_EQ(homes.size(), 6U);
    const glm::vec3 last = slots.back()->SpawnPoint()->GetPosition();
    // Each slot but the last takes one unit and the last takes the rest: with 4 slots, 6 - 4 + 1 =
    // 3 units share it. The sum also holds when the scene has another number of slots, up to 6.
    EXPECT_EQ(std::count(homes.begin(), homes.end(), last), 6 - static_cast<long>(slots.size()) + 1);
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        EXPECT_EQ(std::count(homes.begin(), homes.end(), slots[i]->SpawnPoint()->GetPosition()), 1) << i;
    }
    // Each enemy stands at its home plus the offset until it has run in.
    for (int frame = 0; frame < 180; ++frame) Frame();
    for (const auto entity : World().Filter<Units::Enemy>().End()) {
        const auto position = World().GetPool<Common::Ecs::TransformComponent>().Get(entity).Transform->GetPosition();
        // The homes were compared exactly, but this position is the result of movement over many
        // frames, so a small distance is allowed.
        EXPECT_LT(glm::length(position - World().GetPool<BattleMovements::StartPosition>().Get(entity).Value), 1e-3F);
    }
}

// Each wave prepared plays the fight banner of the run window.
TEST_F(UnitSystemsTest, EveryPreparedWavePlaysTheFightBanner) {
    auto* labels = Resolve<::UI::UIMainService>().Get<Core::UI::CoreGame>().GetAutoBattleLabels();
    ASSERT_NE(labels, nullptr);
    // The fight banner's animator is the first one under the labels. The same reference is used
    // for both waves.
    auto& fight = *labels->GetObject().GetComponentsInChildren<engine::animation::Animator>(true).at(0);
    Core::Levels::BattleData battle;
    Units::UnitsSet set;
    set.UnitConfigs.emplace_back("Units/Slime", Resolve<Infrastructure::AssetProvider>().Load<Units::UnitConfig>("Units/Slime"));
    battle.EnemySets = {set};
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave);
        // On the second pass this proves that the first banner has ended, so the check below sees
        // a new showing and not one left over.
        EXPECT_FALSE(fight.IsInState(Core::AutoBattles::UI::UILabelBanner::ShownStateName));
        (void)AutoBattleRequests::PrepareBattleRequest(battle, World());
        Frame();
        Frame();
        EXPECT_TRUE(fight.IsInState(Core::AutoBattles::UI::UILabelBanner::ShownStateName));
        // Gives the banner time to finish before the next wave is prepared.
        for (int frame = 0; frame < 120; ++frame) Frame();
    }
}

} // namespace

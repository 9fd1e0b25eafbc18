/*
 * Checks the HUD views that follow a run: the battle counter by phase, the hit counter by the
 * character's hits, and the stats panel by the character's stats. Each test starts the full run
 * scene, then moves the phase or edits the ECS world, and reads visibility and text from the
 * views. Edits to the world reach the views in a step, so run.Step() has to come between an edit
 * and its check.
 */
#include "Core/UI/Systems/UICounterSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/UI/UICounters.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

#include <string>

namespace {

using namespace Core::CoreStateMachines;

// Reads the Text on the view's own object, so it does not suit the stats panel, whose texts sit on
// child objects.
std::string TextOf(const engine::scene::Component& view) { return view.GetObject().GetComponent<engine::ui::Text>()->GetText(); }

// With 2 of 5 won, the counter names the third while waiting and fighting, the second after it;
// outside the battle phases it is hidden but kept up to date.
TEST(UICounterSystems, TheBattleCounterNamesTheBattleOfEachBattlePhase) {
    testing_hud::RunHudScene run("battle-counter");
    run.Start();
    auto& counter = *run.Hud().GetBattleCounter();
    // Set by hand, since no battle is really won here. Before and during a battle the counter
    // shows 2 + 1 = 3; in EndAutoBattleState it shows the 2 itself.
    run.Resolve<Core::AutoBattles::AutoBattleProvider>().CompletedBattleCount = 2;
    run.Move<ShowIntroductionState, CharacterRunState>();
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
    EXPECT_EQ(TextOf(counter), "Battle: 3/5");
    run.Move<CharacterRunState, EnemyRunState>();
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
    struct Case {
        // Points to one instantiation of the Move template, so each row carries its own pair of
        // states.
        void (testing_hud::RunHudScene::*Move)();
        const char* Phase;
        const char* Shown;
    };
    // The rows depend on their order: each move starts from the state that the row before it
    // reached.
    for (const Case& c : {Case{&testing_hud::RunHudScene::Move<EnemyRunState, StartAutoBattleState>, "StartAutoBattleState", "Battle: 3/5"},
                          Case{&testing_hud::RunHudScene::Move<StartAutoBattleState, AutoBattleState>, "AutoBattleState", "Battle: 3/5"},
                          Case{&testing_hud::RunHudScene::Move<AutoBattleState, EndAutoBattleState>, "EndAutoBattleState", "Battle: 2/5"}}) {
        (run.*c.Move)();
        ASSERT_EQ(run.Phase(), c.Phase);
        EXPECT_TRUE(counter.GetObject().IsActiveSelf()) << c.Phase;
        EXPECT_EQ(TextOf(counter), c.Shown) << c.Phase;
    }
    run.Move<EndAutoBattleState, QuadrelState>();
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
}

TEST(UICounterSystems, TheHitCounterShowsFromTheFirstHitAndHidesWithoutACharacter) {
    testing_hud::RunHudScene run("hit-counter");
    run.Start();
    auto& counter = *run.Hud().GetHitCounter();
    auto& world = run.World();
    engine::ecs::Entity character = 0;
    Common::Ecs::EcsFactory::AddNew<Core::AutoBattles::Units::Character>(world, character);
    // The component is added with its starting value, which counts as no hit yet, so its mere
    // presence does not show the counter.
    auto& hits = world.GetPool<Core::AutoBattles::HitCounters::HitCounter>().Add(character);
    run.Step();
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
    // Writes to the component in place through the reference; the view follows in the next step.
    hits.Value = 1;
    run.Step();
    EXPECT_TRUE(counter.GetObject().IsActiveSelf());
    EXPECT_EQ(TextOf(counter), "1");
    // The hit count goes with its entity, so the counter must hide although the last value it
    // showed was 1.
    world.DelEntity(character);
    run.Step();
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
}

TEST(UICounterSystems, TheStatsPanelShowsTheCharactersStatsWhileThereIsOne) {
    testing_hud::RunHudScene run("character-stats");
    run.Start();
    auto* panel = run.Resolve<Core::AutoBattles::UI::AutoBattleInfoPanelService>().GetAutoBattleInfoPanel();
    ASSERT_NE(panel, nullptr);
    auto& stats = *panel->GetCharacterStats();
    auto& world = run.World();
    // The run's own character goes first, so the panel shows the fixture's.
    std::vector<engine::ecs::Entity> characters;
    // The entities are gathered first and deleted in a second loop, so the filter does not change
    // while it is being iterated.
    for (const engine::ecs::Entity e : world.Filter<Core::AutoBattles::Units::Character>().End()) characters.push_back(e);
    for (const engine::ecs::Entity e : characters) world.DelEntity(e);
    run.Step();
    EXPECT_FALSE(stats.GetObject().IsActiveSelf());
    engine::ecs::Entity character = 0;
    Common::Ecs::EcsFactory::AddNew<Core::AutoBattles::Units::Character>(world, character);
    // The bare character gets just the four stats that the panel reads. 30 of 100 hp has to appear
    // both as "30/100" and as "30%".
    world.GetPool<Core::AutoBattles::Stats::CurrentHp>().Add(character).Value = 30;
    world.GetPool<Core::AutoBattles::Stats::FinalHp>().Add(character).Value = 100;
    world.GetPool<Core::AutoBattles::Stats::FinalAttack>().Add(character).Value = 12;
    world.GetPool<Core::AutoBattles::Stats::FinalDefense>().Add(character).Value = 4;
    run.Step();
    ASSERT_TRUE(stats.GetObject().IsActiveSelf());
    // Finds a text by its path below the panel, so the paths used here must match the names of the
    // panel's children.
    const auto text = [&stats](const char* path) {
        return stats.GetTransform().Find(path)->GetObject().GetComponent<engine::ui::Text>()->GetText();
    };
    // Attack and defence have different values, so two swapped cells would be noticed.
    EXPECT_EQ(text("FinalAttackCell/Text"), "12");
    EXPECT_EQ(text("FinalHpCell/Text"), "30/100");
    EXPECT_EQ(text("FinalDefenseCell/Text"), "4");
    EXPECT_EQ(text("HpProgressBar/Text"), "30%");
    world.DelEntity(character);
    run.Step();
    EXPECT_FALSE(stats.GetObject().IsActiveSelf());
}

} // namespace

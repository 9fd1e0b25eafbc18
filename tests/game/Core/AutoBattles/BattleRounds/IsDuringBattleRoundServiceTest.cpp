/*
 * Steps a battle round through its states and checks when it moves on: at once if there is nothing
 * to do, and for an action only after its effects have been resolved. StartRound enters the state
 * machine, and from there a Tick may change the state. Frame runs the whole application instead,
 * where the round's tick precedes the update pass that resolves effects, so calling Tick directly
 * lets a test stop between the two.
 */
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core::AutoBattles;
using BattleRounds::IsDuringBattleRoundType;

class Lines final : public engine::core::ILogSink {
public:
    void Write(engine::core::LogLevel, std::string_view text) override { All.emplace_back(text); }
    std::vector<std::string> All;
};

struct IsDuringBattleRoundServiceTest : battle_testing::BattleScene {
    BattleRounds::IsDuringBattleRoundService& Round() { return Resolve<BattleRounds::IsDuringBattleRoundService>(); }
    [[nodiscard]] IsDuringBattleRoundType State() { return Round().StateMachine().CurrentStateType(); }
};

TEST_F(IsDuringBattleRoundServiceTest, ARoundWithNothingToDoGoesStraightToItsEnd) {
    EXPECT_TRUE(Resolve<AutoBattleService>().IsDieAnyUnitSide()) << "no enemy has come yet";
    Lines lines;
    // The log is given a pointer to a local object, so RemoveSink has to run before the test
    // returns; a check that leaves early in between would skip it.
    engine::core::Log::AddSink(&lines);
    // Starting from 0, one round brings the count to 1, the number that both the provider and the
    // log line must show at the end.
    Resolve<BattleRounds::BattleRoundProvider>().CurrentRound = 0;
    Round().StartRound();
    EXPECT_EQ(State(), IsDuringBattleRoundType::PrepareActions);
    Round().Tick();
    EXPECT_EQ(State(), IsDuringBattleRoundType::EndRound);
    EXPECT_TRUE(Round().IsEndRound());
    Round().Tick();
    EXPECT_EQ(State(), IsDuringBattleRoundType::EndRound) << "it waits there for the battle";
    engine::core::Log::RemoveSink(&lines);
    EXPECT_EQ(Resolve<BattleRounds::BattleRoundProvider>().CurrentRound, 1);
    EXPECT_NE(std::find(lines.All.begin(), lines.All.end(), "End Round. Round = 1"), lines.All.end());
}

// An action that hands its effects over and succeeds in one update leaves the action one tick
// later, once the update pass has resolved them.
TEST_F(IsDuringBattleRoundServiceTest, AnActionLeavesOnlyAfterItsEffectsAreResolved) {
    // With an enemy in the world neither side counts as down, unlike in the test above.
    const auto character = Resolve<Units::CharacterService>().Entity();
    (void)MakeUnit(true, {{battle_testing::StatType::BaseHP, 1000}});
    Frame();
    auto config = std::make_shared<BattleActions::BattleActionConfig>();
    config->ExecuteLogicData = std::make_shared<BattleActions::TimeExecute>();
    config->Effects = {std::make_shared<BattleEffects::AddShield>()};
    // The config reaches the round through a chain: the holder data names a selector, the selector
    // its logic, and the logic the action to build.
    auto selector = std::make_shared<BattleActions::CustomSelector>();
    auto logic = std::make_shared<BattleActions::SimpleSelectorLogicData>();
    logic->ActionConfig.Reset("Test", config);
    selector->LogicData = logic;
    auto data = std::make_shared<BattleActions::BattleActionHolderData>();
    data->Selector = selector;
    auto& queues = Resolve<BattleRounds::BattleRoundActionsProvider>();
    queues.Clear();
    queues.ForceActions.Actions.push_back(std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{
        BattleActions::CreateHolder(data, character, Resolve<BattleActions::BattleActionFactory>()), nullptr}));
    Round().StartRound();
    Round().Tick();
    ASSERT_EQ(State(), IsDuringBattleRoundType::IsDuringAction);
    // Called without a frame, so the update pass has not run and the shield is still pending.
    Round().Tick();
    EXPECT_TRUE(Resolve<AutoBattleProvider>().IsWaitApplyEffect) << "the shield is handed over, not yet given";
    EXPECT_EQ(State(), IsDuringBattleRoundType::IsDuringAction);
    Frame();
    EXPECT_EQ(State(), IsDuringBattleRoundType::IsDuringAction) << "this frame's tick came before the pass";
    EXPECT_GT(Value<Stats::Shield>(character), 0);
    EXPECT_FALSE(Resolve<AutoBattleProvider>().IsWaitApplyEffect);
    Frame();
    EXPECT_EQ(State(), IsDuringBattleRoundType::TryEndRound) << "the next tick, after the pass resolved it";
}

} // namespace

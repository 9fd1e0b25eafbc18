/*
 * Checks the choice of battle speed, its effect on the global time scale, and the button that
 * shows it. The first test builds the service alone from a written config and a saved index, the
 * second uses the full scene in which battle start, battle end and pause act together, and the
 * last builds only the interface objects. The chosen speed is kept as an index into the config's
 * steps, with -1 when none is open.
 */
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"

#include "Common/Pauses/PauseService.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "game/Common/Save/SaveTestApp.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles::BattleSpeeds;

// Asks each condition with no data, as the speed's unlock is tested.
class Conditions final : public Core::Conditions::IConditionService {
public:
    bool CheckCondition(const Core::Conditions::Condition* condition, const Core::Conditions::CheckConditionData* data) override {
        // A step without a condition counts as open.
        return condition == nullptr || condition->IsDone(data, _container);
    }

private:
    engine::di::Container _container;
};

// Starts with a comma because it is appended inside a step's object, right after the multiplier.
constexpr const char* Locked = R"(, "Condition": {"$type": "Condition_False"})";

// Each pair is a multiplier and whether the step is locked; 1 open and 2 locked give two objects,
// the second with the false condition added.
std::string Speeds(std::initializer_list<std::pair<int, bool>> steps) {
    std::string json = R"({"SpeedDatas": [)";
    bool first = true;
    for (const auto& [multiplier, locked] : steps) {
        json += std::string(first ? "" : ", ") + R"({"SpeedMultiplier": )" + std::to_string(multiplier) + (locked ? Locked : "") + "}";
        first = false;
    }
    return json + "]}";
}

// The unlocked prefix is all that a click cycles through; a locked step blocks every one after it.
TEST(BattleSpeedService, ClicksCycleTheUnlockedPrefixAndFallBackWhenNothingIsHigher) {
    struct Case {
        const char* Name;
        std::string Config;
        int Saved;
        int AfterInit;
        std::vector<int> Multipliers;  // after each click
        std::vector<int> Indices;
    };
    // In the first case the clicks go from index 0 to 1 and back, since the locked step 2 shuts
    // off x4 as well. With nothing open, index -1 still yields multiplier 1. A saved 2 with only
    // steps 0 and 1 open becomes 1 on Initialize, and the next click wraps to 0.
    const Case cases[] = {
        {"x1 x2 open, x3 locked, x4 open", Speeds({{1, false}, {2, false}, {3, true}, {4, false}}), 0, 0, {2, 1, 2}, {1, 0, 1}},
        {"only x1 open", Speeds({{1, false}, {2, true}}), 0, 0, {1, 1}, {0, 0}},
        {"nothing open", Speeds({{1, true}}), 0, -1, {1}, {-1}},
        {"a saved step no longer open falls back", Speeds({{1, false}, {2, false}, {3, true}}), 2, 1, {1}, {0}},
        {"step 0 is x1 whatever its entry says", Speeds({{5, false}, {2, false}}), 0, 0, {2, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveTesting::SaveTestApp app{R"({"AutoSavePeriod": 300, "BattleSpeedConfig": "Speeds"})"};
        app.WriteResource("Speeds", c.Config);
        app.Init->Initialize();
        Conditions conditions;
        BattleSpeedService speeds(*app.Assets, *app.Provider, conditions);
        // Has to be set before Initialize, which checks the saved index against the open steps.
        app.Provider->State().BattleSpeedState.SpeedIndex = c.Saved;
        speeds.Initialize();
        EXPECT_EQ(speeds.SpeedIndex(), c.AfterInit);
        for (std::size_t i = 0; i < c.Multipliers.size(); ++i) {
            speeds.TryChangeMultiplier();
            EXPECT_EQ(speeds.SpeedMultiplier(), c.Multipliers[i]) << "click " << i;
            EXPECT_EQ(speeds.SpeedIndex(), c.Indices[i]) << "click " << i;
        }
    }
}

struct BattleTimeScaleTest : battle_testing::BattleScene {};

// The battle's speed only while a battle runs, 0 while paused, 1 after the battle.
TEST_F(BattleTimeScaleTest, TheTimeScaleFollowsTheBattleThePauseAndTheChosenSpeed) {
    auto& speeds = Resolve<BattleSpeedService>();
    auto& battles = Resolve<Core::AutoBattles::AutoBattleService>();
    auto& pause = Resolve<Common::Pauses::PauseService>();
    // Chooses x2 ahead of the battle; the choice is kept but does not touch the time scale until a
    // battle starts.
    speeds.TryChangeMultiplier();
    Frame();
    EXPECT_FLOAT_EQ(engine::core::Time::TimeScale(), 1) << "no battle yet";
    battles.StartBattle();
    // Start and end change the scale at once, with no frame between; for the pause the test runs a
    // frame first.
    EXPECT_FLOAT_EQ(engine::core::Time::TimeScale(), 2);
    pause.StartPause("test");
    Frame();
    EXPECT_FLOAT_EQ(engine::core::Time::TimeScale(), 0);
    pause.StopPause("test");
    Frame();
    EXPECT_FLOAT_EQ(engine::core::Time::TimeScale(), 2);
    battles.EndBattle(true);
    EXPECT_FLOAT_EQ(engine::core::Time::TimeScale(), 1);
    EXPECT_FALSE(Resolve<BattleTimeScaleService>().CanChange()) << "the speed button hides";
}

TEST(BattleSpeedHud, AClickIsRecordedAndTheTextShowsTheMultiplier) {
    engine::scene::Scene scene("Hud");
    auto& parent = scene.CreateObject("Window");
    auto& hud = BuildBattleSpeedHud(parent);
    hud.Init();
    ASSERT_NE(hud.ChangeSpeedButton.Get(), nullptr);
    // Emitting the button's signal stands for a press, and the hud answers by raising its flag.
    hud.ChangeSpeedButton->OnClick.Emit();
    EXPECT_TRUE(hud.WasChangeSpeedButtonClicked);
    hud.UpdateSpeedMultiplierText(2);
    EXPECT_EQ(hud.SpeedMultiplierText->GetText(), "x2");
}

} // namespace

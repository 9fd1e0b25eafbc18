#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"

#include "Core/PlayerLevels/ExpService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Core::Quadrels::QuadrelRewards::QuadrelInfoPanel;
using Core::Quadrels::QuadrelRewards::QuadrelInfoPanelService;

struct BoardPanel {
    testing_hud::RunHudScene run;
    QuadrelInfoPanelService* service = nullptr;
    QuadrelInfoPanel* panel = nullptr;

    explicit BoardPanel(const std::string& name) : run(name) {
        run.Start();
        service = &run.Resolve<QuadrelInfoPanelService>();
        panel = service->Panel();
    }
    Core::UI::UIPlayerLevelBar& Bar() const { return *panel->PlayerLevelBar(); }
    std::string Counter() const {
        const auto* text = panel->ChestCounterText();
        return text->GetObject().IsActiveSelf() ? text->GetText() : "-";
    }
};

// The board's entry shows the bar at the run's level and the chest, both fading in; before it
// neither shows.
TEST(QuadrelInfoPanelService, TheBoardsEntryShowsTheBarAndTheChest) {
    BoardPanel board("info-entry");
    ASSERT_NE(board.panel, nullptr) << "found with the run's window";
    EXPECT_EQ(board.run.Hud().GetQuadrelInfoPanel(), board.panel);
    EXPECT_FALSE(board.Bar().GetObject().IsActiveSelf());
    EXPECT_FALSE(board.panel->ChestGO()->IsActiveSelf());
    board.run.ToBoard();
    board.run.Step(40);
    EXPECT_TRUE(board.service->IsPlayerLevelBarShown());
    EXPECT_TRUE(board.Bar().GetObject().IsActiveSelf());
    EXPECT_TRUE(board.panel->ChestGO()->IsActiveSelf());
    EXPECT_FLOAT_EQ(board.panel->PlayerLevelBarCanvasGroup()->Alpha, 1);
    EXPECT_FLOAT_EQ(board.panel->ChestCanvasGroup()->Alpha, 1);
    EXPECT_EQ(board.service->LocalPlayerLevel(), 1);
    EXPECT_EQ(board.Counter(), "-") << "no level-up earned yet";
    const auto point = board.service->GetPlayerLevelBarPoint();
    EXPECT_EQ(point.SpaceType, Common::FlightItems::PointSpaceType::Screen);
}

// Two gains in one frame: the second animation replaces the first and starts from what the bar
// shows; both pulse timers fire together and the bar pulses once.
TEST(QuadrelInfoPanelService, TwoGainsInOneFrameAnimateOnceAndPulseOnce) {
    BoardPanel board("info-two-gains");
    board.run.ToBoard();
    board.run.Step(40);
    auto& exp = board.run.Resolve<Core::PlayerLevels::ExpService>();
    const int pulses = board.service->PulseCount();
    exp.GiveExp(2);
    exp.GiveExp(2);
    board.run.Step(15);
    // Halfway through one fill from 0 to 4 of 8.
    EXPECT_NEAR(board.Bar().ValuePercent(), 0.25F, 0.05F);
    board.run.Step(25);
    EXPECT_FLOAT_EQ(board.Bar().ValuePercent(), 0.5F);
    EXPECT_EQ(board.service->PulseCount(), pulses + 1);
}

// A gain past two levels fills the bar twice, raising the level shown and the chest's count after
// each fill, then fills to what is left over.
TEST(QuadrelInfoPanelService, AGainOverTwoLevelsFillsTwiceThenTheRemainder) {
    BoardPanel board("info-two-levels");
    board.run.ToBoard();
    board.run.Step(40);
    board.run.Resolve<Core::PlayerLevels::ExpService>().GiveExp(22);
    std::vector<int> levels{board.service->LocalPlayerLevel()};
    std::vector<std::string> counters;
    for (int frame = 0; frame < 180; ++frame) {
        board.run.Step();
        if (board.service->LocalPlayerLevel() != levels.back()) {
            levels.push_back(board.service->LocalPlayerLevel());
            counters.push_back(board.Counter());
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(counters, (std::vector<std::string>{"1", "2"}));
    EXPECT_FLOAT_EQ(board.Bar().ValuePercent(), 2.0F / 16.0F);
}

} // namespace

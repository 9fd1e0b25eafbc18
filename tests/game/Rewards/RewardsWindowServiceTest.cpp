/*
 * Queues reward requests on the rewards window service and steps it frame by frame, checking when
 * a window opens, when its hide callback runs and when its cells answer taps. The fixture stacks
 * the service on a UITestScene, and the service's coroutines run on the same runner the scene
 * ticks, so nothing advances between calls to Frame. Requests go in through ShowRewards, and
 * results are read back from whichever window the lookup finds open.
 */
#include "Rewards/RewardsWindowService.h"

#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardTemplates.h"
#include "Rewards/RewardsWindow.h"
#include "Rewards/UIRewardsPanel.h"

#include "Common/Ecs/Rewards/Hints/RewardHintPanel.h"
#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"
#include "Common/Utils/Helper.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Rewards;
using Common::Ecs::Rewards::Hints::UI::RewardHintPanel;
using Common::Ecs::Rewards::Hints::UI::RewardHintPanelService;
using Common::Ecs::Rewards::Hints::UI::RewardHintService;
using Common::Utils::Helper;

// An entry that shows one cell with its label as text and hint title.
class LabelReward final : public RewardData {
public:
    explicit LabelReward(std::string label) : _label(std::move(label)) {}
    [[nodiscard]] std::string ItemId(engine::di::Container&) const override { return _label; }
    [[nodiscard]] double Count() const override { return 1; }
    void GiveReward(engine::di::Container&, const RewardContext*) const override {}
    [[nodiscard]] std::optional<std::vector<RewardViewData>> GetViewDatas(engine::di::Container&) const override {
        RewardViewData view;
        view.Text = _label;
        // For the label "coins" the hint is titled "coins" and described as "about coins"; the
        // tapping test reads that title back.
        view.HintData = Common::Ecs::Rewards::Hints::UI::RewardHintData{_label, "about " + _label, std::nullopt};
        view.Type = RewardViewType::InventoryItem;
        return std::vector<RewardViewData>{view};
    }
    [[nodiscard]] std::string ToString() const override { return _label; }

private:
    std::string _label;
};

// Passes coroutines on to a runner it holds by reference and does not own, so that runner must
// outlive it. The fixture hands it the scene's runner.
class SceneRunner final : public Infrastructure::ICoroutineRunner {
public:
    explicit SceneRunner(engine::core::RoutineRunner& routines) : _routines(routines) {}
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return _routines.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { _routines.Stop(handle); }

private:
    engine::core::RoutineRunner& _routines;
};

// Members are built in the order declared and later ones take references to earlier ones: the
// assets need the resources, the runner needs ui.routines, and the service needs nearly everything
// above it. Keep the service below its dependencies, which also makes it go before them.
struct RewardsWindowServiceTest : testing::Test {
    engine::storage::Resources resources{TB_RESOURCES_DIR};
    Infrastructure::AssetProvider assets{resources};
    testing_ui::UITestScene ui;
    SceneRunner runner{ui.routines};
    RewardViewService views{ui.container};
    RewardHintPanelService hintPanels{ui.Service()};
    RewardHintService hints{hintPanels};
    RewardsWindowService service{assets, ui.Service(), views, hints, runner};
    std::shared_ptr<const RewardWindowShowLogicData> instant = std::make_shared<InstantRewardShowLogicData>();

    void SetUp() override {
        // Both kinds of window go on the host before a test body can queue a request.
        RegisterLobbyRewardWindows(*ui.uiMain);
        Common::Ecs::Rewards::Hints::UI::RegisterRewardHintPanel(*ui.uiMain);
    }
    // One lobby frame: the service's tick, then the scene's.
    void Frame() {
        // Time moves first, so the service and the scene see the same delta in one frame.
        engine::core::Time::BeginFrame(testing_ui::UITestScene::Frame);
        // Ticking the service ahead of the scene update lets a window opened here be updated in
        // the same frame; the test with the zero stage times depends on this order.
        service.Tick();
        ui.scenes.UpdateScenes();
        ui.routines.Tick();
        ui.scenes.EndFrame();
    }
    // The cell texts of the open rewards window; empty when none is open.
    std::vector<std::string> OpenCells() {
        std::vector<std::string> texts;
        RewardsWindow* window = nullptr;
        // A window that has begun hiding is no longer found, so the result is empty right after
        // Close even while the closing still plays.
        if (!ui.Service().TryGetOpen(window)) return texts;
        for (const auto& cell : window->RewardsPanel()->Cells()) texts.push_back(cell.Get()->ViewData()->Text);
        return texts;
    }
    void Close() {
        RewardsWindow* window = nullptr;
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(ui.Service().TryGetOpen(window));
        // Emitting the button's click runs the handlers connected to it, as a real press would,
        // instead of hiding the window directly.
        Helper::FindRecursive(window->Transform(), "CloseButton")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
    }
    static RewardDatas List(std::initializer_list<const char*> labels) {
        RewardDatas list;
        for (const char* label : labels) list.push_back(std::make_shared<LabelReward>(label));
        return list;
    }
};

TEST_F(RewardsWindowServiceTest, RequestsOpenOneWindowAtATimeEachTheTickAfterThePreviousStartsHiding) {
    std::vector<std::string> hidden;
    service.ShowRewards(List({"a1", "a2"}), instant, [&hidden] { hidden.emplace_back("a"); });
    service.ShowRewards(List({"b"}), instant, nullptr);
    service.ShowRewards(List({"c"}), instant, [&hidden] { hidden.emplace_back("c"); });
    EXPECT_TRUE(OpenCells().empty()) << "nothing opens before the tick";
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(OpenCells(), (std::vector<std::string>{"a1", "a2"}));
    // The open request has left the queue, so of three requests "b" and "c" remain, however many
    // frames pass with the first window open.
    EXPECT_EQ(service.QueuedCount(), 2U);

    Close();
    EXPECT_EQ(hidden, (std::vector<std::string>{"a"})) << "the hide callback runs before the window hides";
    EXPECT_TRUE(OpenCells().empty());
    Frame();
    EXPECT_EQ(OpenCells(), (std::vector<std::string>{"b"})) << "while the first still plays its closing";
    Close();
    Frame();
    EXPECT_EQ(OpenCells(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"a"})) << "a request without a callback just hides";
    Close();
    // Twenty frames of 0.1 s give the last closing 2 s to play out, and show that an empty queue
    // opens nothing more.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(OpenCells().empty());
    EXPECT_EQ(hidden, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(service.QueuedCount(), 0U);
}

TEST_F(RewardsWindowServiceTest, AWindowOpenedInATickGetsItsFirstUpdateInIt) {
    auto quick = std::make_shared<MultipleRewardShowLogicData>();
    // With both stage times at zero a single update is enough to reach CanExit, so the stage after
    // one Frame tells whether the new window was updated in it.
    quick->AppearanceStageTime = 0;
    quick->WaitCanExitStageTime = 0;
    service.ShowRewards(List({"x"}), quick, nullptr);
    Frame();
    RewardsWindow* window = nullptr;
    ASSERT_TRUE(ui.Service().TryGetOpen(window));
    // The cast holds because the request above was made with the matching
    // MultipleRewardShowLogicData.
    EXPECT_EQ(static_cast<MultipleRewardShowLogic*>(window->RewardsPanel()->ShowLogic())->Stage(), ShowStageType::CanExit);
}

TEST_F(RewardsWindowServiceTest, TappingACellOpensItsHintOnlyOnceTheCellHasAppeared) {
    // The default stage times are kept here, so after one frame the cell is still appearing.
    service.ShowRewards(List({"coins"}), std::make_shared<MultipleRewardShowLogicData>(), nullptr);
    Frame();
    RewardsWindow* window = nullptr;
    ASSERT_TRUE(ui.Service().TryGetOpen(window));
    auto& cell = *window->RewardsPanel()->Cells()[0].Get();
    auto& tap = cell.GetObject().GetComponent<engine::ui::Button>()->OnClick;
    tap.Emit();
    EXPECT_FALSE(ui.Service().IsOpen<RewardHintPanel>()) << "ignored during the appearance";
    // 16 frames add 1.6 s, enough for the cell to finish appearing; the same button that was
    // ignored before now opens the hint.
    for (int i = 0; i < 16; ++i) Frame();
    tap.Emit();
    RewardHintPanel* hint = nullptr;
    ASSERT_TRUE(ui.Service().TryGetOpen(hint));
    EXPECT_EQ(Helper::FindRecursive(hint->Transform(), "Title")->GetObject().GetComponent<engine::ui::Text>()->GetText(),
              "coins");
}

} // namespace

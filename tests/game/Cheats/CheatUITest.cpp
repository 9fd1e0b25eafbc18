/*
 * Builds a cheat panel by hand in a small scene and checks that it makes one button per configured
 * cheat, grants the right cheat through the right service and trades places with the show button.
 * Presses are simulated by emitting a button's click signal, and a recording reward service notes
 * how many rewards each grant carried. The panel has to be set up with its widgets and cell
 * factory before it is initialised with the cheats.
 */
#include "Cheats/CheatUI.h"

#include "Cheats/CheatCanvas.h"
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Cheats::UI::CheatCell;
using Cheats::UI::CheatUI;

// Records each cheat list it is asked to grant.
class RecordingRewardService final : public Rewards::IRewardService {
public:
    std::vector<std::size_t> CheatGrants;
    void GiveRewards(const Rewards::RewardDatas&, const Rewards::RewardContext*) override {}
    void GiveReward(const Rewards::RewardData&, const Rewards::RewardContext*) override {}
    // The only overload that records. A cheat granted through either of the other two would leave
    // no entry and so fail the comparison of the lists.
    void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>& datas,
                     const Rewards::RewardContext*) override {
        CheatGrants.push_back(datas.size());
    }
};

// Cheat i holds i + 1 rewards: cheat 0 has one, cheat 1 has two. The size of a granted list
// therefore identifies the cheat that was pressed.
std::shared_ptr<Cheats::CheatsSettings> Settings(int cheats) {
    auto settings = std::make_shared<Cheats::CheatsSettings>();
    for (int i = 0; i < cheats; ++i) {
        Cheats::CheatItemData data;
        data.Name = "cheat " + std::to_string(i);
        for (int entry = 0; entry <= i; ++entry) data.Rewards.push_back(std::make_shared<Rewards::CompleteTutorial>());
        settings->Datas.push_back(std::move(data));
    }
    return settings;
}

// Stands in for a cell prefab: the panel calls it with the parent transform and the name the new
// object should get. The button and text must exist before Setup, which hands their addresses to
// the cell.
CheatCell& MakeCell(engine::scene::Transform& parent, const std::string& name) {
    auto& object = parent.GetObject().CreateChild(name);
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& text = object.CreateChild("Label").AddComponent<engine::ui::Text>();
    auto& cell = object.AddComponent<CheatCell>();
    cell.Setup(&button, &text);
    return cell;
}

// Members are initialised in the order they are declared, and most of them are references into
// objects created just above them, so reordering them would use a scene or object before it
// exists.
struct CheatUITest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::SceneObject& root = scene.CreateObject("CheatCanvas");
    engine::scene::SceneObject& showObject = root.CreateChild("ShowCheatButton");
    engine::ui::Button& show = showObject.AddComponent<engine::ui::Button>();
    engine::scene::SceneObject& panelObject = root.CreateChild("CheatUI");
    engine::ui::Button& close = panelObject.CreateChild("CloseButton").AddComponent<engine::ui::Button>();
    engine::scene::SceneObject& parent = panelObject.CreateChild("Cheats");
    CheatUI& panel = panelObject.AddComponent<CheatUI>();
    RecordingRewardService first;
    RecordingRewardService second;
    RecordingRewardService* current = &first;

    void Init(int cheats) {
        panel.Setup(&close, &parent.GetTransform(), MakeCell);
        // The panel receives a function rather than a service. The function reads current when it
        // is called, so a test can switch services after the panel has been initialised.
        panel.Init(Settings(cheats), [this]() -> Rewards::IRewardService& { return *current; });
    }
};

TEST_F(CheatUITest, WithoutCheatsThePanelOpensWithNoButtons) {
    Init(0);
    // Init leaves the panel hidden; only Show opens it, even when there is nothing to list.
    EXPECT_FALSE(panelObject.IsActiveSelf());
    EXPECT_TRUE(panel.Cells().empty());
    EXPECT_TRUE(parent.GetChildren().empty());
    panel.Show();
    EXPECT_TRUE(panelObject.IsActiveSelf());
}

TEST_F(CheatUITest, EachPressGrantsItsCheatThroughTheRewardServiceOfTheMoment) {
    Init(2);
    ASSERT_EQ(panel.Cells().size(), 2u);
    // The object's name comes from the cell's index, while the label comes from the name in the
    // settings.
    EXPECT_EQ(panel.Cells()[1]->GetObject().GetName(), "Cheat1");
    EXPECT_EQ(panel.Cells()[1]->Text()->GetText(), "cheat 1");
    panel.Cells()[1]->Button()->OnClick.Emit();
    panel.Cells()[1]->Button()->OnClick.Emit();
    current = &second;
    panel.Cells()[0]->Button()->OnClick.Emit();
    // Two presses of cheat 1 give two lists of two rewards. The press of cheat 0 comes after the
    // switch, so its list of one lands in the second service although the cells were built while
    // the first was current.
    EXPECT_EQ(first.CheatGrants, (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(second.CheatGrants, (std::vector<std::size_t>{1}));
}

TEST_F(CheatUITest, TheShowButtonGivesWayToThePanelAndComesBackWhenItCloses) {
    auto& canvas = root.AddComponent<Cheats::UI::CheatCanvas>();
    canvas.Setup(&show, &panel);
    Init(1);
    EXPECT_TRUE(showObject.IsActiveSelf());
    show.OnClick.Emit();
    EXPECT_TRUE(panelObject.IsActiveSelf());
    EXPECT_FALSE(showObject.IsActiveSelf());
    close.OnClick.Emit();
    EXPECT_FALSE(panelObject.IsActiveSelf());
    EXPECT_TRUE(showObject.IsActiveSelf());
}

TEST_F(CheatUITest, AGoneCanvasNoLongerHearsThePanelClose) {
    // The canvas gets an object of its own, so that destroying it leaves the panel and the show
    // button alive for the check. EndFrame has to run before the panel closes, because that is
    // when the destroyed canvas is really gone.
    auto& canvasObject = scene.CreateObject("Other");
    auto& canvas = canvasObject.AddComponent<Cheats::UI::CheatCanvas>();
    canvas.Setup(&show, &panel);
    Init(1);
    show.OnClick.Emit();
    canvasObject.Destroy();
    scene.EndFrame();
    // A handler left behind would bring the show button back through the freed canvas.
    panel.Close();
    EXPECT_FALSE(showObject.IsActiveSelf());
}

} // namespace

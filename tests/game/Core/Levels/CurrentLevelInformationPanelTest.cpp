/*
 * Checks when the level panel's texts are written. A stand-alone window holding the panel is
 * registered as a prefab, and the service's Tick finds the open window and fills its panel from
 * the current level's config and saved state. The test changes the saved state between ticks to
 * tell a panel that is left alone from one that is filled anew.
 */
#include "Core/Levels/CurrentLevelInformationPanel.h"

#include "Core/Levels/LevelUtils.h"
#include "game/Common/Save/SaveTestApp.h"
#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::Levels;

// The lobby's main window, as far as the panel is concerned.
class PanelHolderWindow final : public ::UI::UIComponent, public ICurrentLevelInformationPanelHolder {
public:
    CurrentLevelInformationPanel* Panel = nullptr;
    [[nodiscard]] CurrentLevelInformationPanel* GetCurrentLevelInformationPanel() const override { return Panel; }
};

struct CurrentLevelInformationPanelTest : testing::Test {
    SaveTesting::SaveTestApp app{R"({"AutoSavePeriod": 300, "LevelsConfig": "Levels/LevelsConfig"})"};
    testing_ui::UITestScene ui;
    std::unique_ptr<LevelUtils> levels;
    // Both pointers are set by the prefab builder and refer to the window built last, so they are
    // good to read just while that window lives.
    engine::ui::Text* title = nullptr;
    engine::ui::Text* battles = nullptr;

    void SetUp() override {
        app.WriteResource("Levels/LevelsConfig", R"({"Levels": ["Levels/A"]})");
        app.WriteResource("Levels/A", R"({"Id": "a", "FullTitle": "Chapter 1: Woods", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})");
        app.Init->Initialize();
        levels = std::make_unique<LevelUtils>(*app.Assets, *app.Provider);
        // Runs again for a new window, which moves title and battles over to the new panel's
        // texts.
        ui.uiMain->AddPrefab<PanelHolderWindow>("Main", [this](engine::scene::SceneObject& root) {
            auto& window = root.AddComponent<PanelHolderWindow>();
            auto& panelObject = root.CreateChild("CurrentLevelInformationPanel");
            title = &panelObject.CreateChild("Title").AddComponent<engine::ui::Text>();
            battles = &panelObject.CreateChild("Battles").AddComponent<engine::ui::Text>();
            window.Panel = &panelObject.AddComponent<CurrentLevelInformationPanel>();
            window.Panel->Setup(title, battles);
        });
    }
};

// A panel is filled once, with 0 for a level never played; a new window's panel is filled again.
TEST_F(CurrentLevelInformationPanelTest, EachPanelIsFilledOnceWithTheCurrentChapter) {
    CurrentLevelInformationPanelService service(ui.Service(), *levels);
    // No window is open yet, so this tick has no panel to fill and must cope with that.
    service.Tick();
    auto& window = ui.Service().Get<PanelHolderWindow>();
    service.Tick();
    EXPECT_EQ(title->GetText(), "Chapter 1: Woods");
    EXPECT_EQ(battles->GetText(), "Battles Finished: 0");
    // Changed after the panel was filled: the next tick must leave its text at 0.
    app.Provider->State().LevelsState.LevelStates.GetOrCreateState("a").MaxCompletedBattles = 4;
    service.Tick();
    EXPECT_EQ(battles->GetText(), "Battles Finished: 0");
    // The step lets the destruction take effect before Get is called, so Get builds a second
    // window, whose unfilled panel then shows 4.
    window.GameObject().Destroy();
    ui.Step();
    ui.Service().Get<PanelHolderWindow>();
    service.Tick();
    EXPECT_EQ(battles->GetText(), "Battles Finished: 4");
}

} // namespace

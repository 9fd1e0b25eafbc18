/*
 * Tests how the perks a character gathers in a run come to be listed as cells in the perks window
 * and the pause window. Perks are stored on an entity in the fixture's world; a test makes that
 * entity the current character and opens a window, and a tick of the panel service fills the
 * window's panel. Only perks added with the battle flag are listed, in the order they were added,
 * and an open window is not filled again. Surplus cells are hidden and not removed, so the tests
 * read back only the active ones.
 */
#include "Core/Perks/CurrentPerksPanelService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/Perks/CurrentPerksPanel.h"
#include "Core/Perks/CurrentPerksWindow.h"
#include "Core/Pauses/UI/LevelPauseWindow.h"
#include "Core/Pauses/UI/PauseWindowTemplates.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"
#include "Core/RunEnds/RunEndWindows.h"
#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core::Perks;
using run_levels_testing::RunLevelScene;

struct CurrentPerksPanelServiceTest : testing::Test {
    RunLevelScene run;
    engine::ecs::World* world = nullptr;

    void SetUp() override {
        RegisterCurrentPerksWindow(*run.ui.uiMain);
        run.ui.container.Bind<CurrentPerksPanelService>();
        run.ui.container.Bind<CurrentPerksWindowService>();
        auto* shared = run.ui.container.Resolve<Common::Ecs::Shared::SharedDataProvider>().GetSharedData();
        shared->World = std::make_unique<engine::ecs::World>();
        // The shared data owns the world, so this pointer is for the tests' convenience and must
        // not be used once that data is gone.
        world = shared->World.get();
    }

    // Makes an entity and adds the named perks one by one, each with its own battle flag. The
    // entity is not the current character until a test assigns it to run.character.Entity.
    engine::ecs::PackedEntityWithWorld Character(const std::vector<std::pair<const char*, bool>>& perks) {
        const auto entity = world->PackEntityWithWorld(world->NewEntity());
        for (const auto& [name, isBattle] : perks) run.Perks().AddPerks({run.PerkAsset(name)}, entity, isBattle);
        return entity;
    }

    // Opens the perks window and lets the panel service fill it; the ids of the shown cells.
    std::vector<std::string> OpenAndList() {
        run.ui.container.Resolve<CurrentPerksWindowService>().ShowWindow();
        run.ui.container.Resolve<CurrentPerksPanelService>().Tick();
        return Shown();
    }
    // Lists the ids in the panel's cell order. A failed EXPECT_TRUE does not end the function, so
    // the null check below is what keeps a missing window from being dereferenced.
    std::vector<std::string> Shown() {
        CurrentPerksWindow* window = nullptr;
        EXPECT_TRUE(run.ui.Service().TryGetOpen(window));
        std::vector<std::string> ids;
        if (window == nullptr) return ids;
        for (auto* cell : window->GetCurrentPerksPanel()->Cells()) {
            if (cell->GetObject().IsActiveSelf()) ids.push_back(cell->PerkConfig()->Id);
        }
        return ids;
    }
    void Close() {
        CurrentPerksWindow* window = nullptr;
        ASSERT_TRUE(run.ui.Service().TryGetOpen(window));
        window->Hide();
        // Hiding takes some steps to finish; only then does the next ShowWindow count as a new
        // opening that gets filled afresh.
        run.ui.Steps(10);
    }
};

TEST_F(CurrentPerksPanelServiceTest, TheRunsPerksAreListedOncePerWindowWithoutStartPerks) {
    // B lacks the battle flag and is left out, while A is owned twice and gets two cells, hence
    // the expected a, a.
    const auto character = Character({{"Perks/B", false}, {"Perks/A", true}, {"Perks/A", true}});
    run.character.Entity = character;
    EXPECT_EQ(OpenAndList(), (std::vector<std::string>{"a", "a"}));
    // The open window keeps what it showed.
    run.Perks().AddPerks({run.PerkAsset("Perks/R")}, character, true);
    // Ticks again with the same window open. The new perk must wait for the next opening, where it
    // comes last.
    run.ui.container.Resolve<CurrentPerksPanelService>().Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "a"}));
    Close();
    EXPECT_EQ(OpenAndList(), (std::vector<std::string>{"a", "a", "r"}));
}

// The pause window carries its own perks panel, filled like the perks window's.
TEST_F(CurrentPerksPanelServiceTest, ThePauseWindowListsTheRunsPerks) {
    Core::Pauses::UI::RegisterPauseWindows(*run.ui.uiMain);
    run.character.Entity = Character({{"Perks/A", true}, {"Perks/R", true}});
    // The window is taken straight from the UI service, with no pause window service involved; the
    // panel service has to find and fill its panel all the same.
    auto& window = run.ui.Service().Get<Core::Pauses::UI::LevelPauseWindow>();
    run.ui.container.Resolve<CurrentPerksPanelService>().Tick();
    ASSERT_NE(window.GetCurrentPerksPanel(), nullptr);
    std::vector<std::string> ids;
    for (auto* cell : window.GetCurrentPerksPanel()->Cells()) {
        if (cell->GetObject().IsActiveSelf()) ids.push_back(cell->PerkConfig()->Id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "r"}));
}

// The defeat and victory windows open the perks window from their buttons: it must draw over them.
TEST_F(CurrentPerksPanelServiceTest, ThePerksWindowDrawsOverTheRunsEndWindows) {
    Core::RunEnds::RegisterRunEndWindows(*run.ui.uiMain);
    auto& lose = run.ui.uiMain->Templates().Instantiate("UILoseGame", run.ui.uiMain->UIHolderPopup());
    run.ui.container.Resolve<CurrentPerksWindowService>().ShowWindow();
    CurrentPerksWindow* perks = nullptr;
    ASSERT_TRUE(run.ui.Service().TryGetOpen(perks));
    // The comparison is strict, because equal sorting orders would not settle which canvas lies on
    // top.
    EXPECT_GT(perks->GetObject().GetComponent<engine::ui::Canvas>()->SortingOrder,
              lose.GetComponent<engine::ui::Canvas>()->SortingOrder);
}

TEST_F(CurrentPerksPanelServiceTest, AfterTheCharacterDiesItsKeptPerksAreListed) {
    const auto character = Character({{"Perks/C", false}, {"Perks/R", true}});
    const auto kept = world->NewEntity();
    // The list is held through a shared pointer, so this copy keeps it alive when the character's
    // entity and its Perks component are deleted below.
    world->GetPool<LastCharacterPerks>().Add(kept).Value = Common::Ecs::EcsFactory::Get<Perks>(character).Value;
    world->DelEntity(character.Id);
    // The holder still names the deleted entity. The service has to notice that it is gone and
    // fall back to the kept list, where C is again left out for lack of the battle flag.
    run.character.Entity = character;
    EXPECT_EQ(OpenAndList(), std::vector<std::string>{"r"});
}

TEST_F(CurrentPerksPanelServiceTest, NoCharacterAndNoKeptListShowsNoCells) {
    // No entity has been made in the world yet, so there is neither a character nor a kept list,
    // and the panel must stay empty.
    EXPECT_TRUE(OpenAndList().empty());
}

TEST_F(CurrentPerksPanelServiceTest, SurplusCellsStayMadeAndHiddenAndACellShowsItsPerksInformation) {
    run.ui.container.Resolve<CurrentPerksWindowService>().ShowWindow();
    CurrentPerksWindow* window = nullptr;
    ASSERT_TRUE(run.ui.Service().TryGetOpen(window));
    auto& panel = *window->GetCurrentPerksPanel();
    // The panel service is never ticked in this test, so the panel is initialized and filled by
    // hand.
    panel.Init();
    const std::vector<PerkConfigPtr> five(5, run.PerkAsset("Perks/A"));
    const std::vector<PerkConfigPtr> three{run.PerkAsset("Perks/A"), run.PerkAsset("Perks/R"), run.PerkAsset("Perks/C")};
    panel.SetContent(&five);
    // Five perks made five cells; these three reuse the first three and hide the other two. The
    // null list that follows is ignored, so a, r and c stay on show.
    panel.SetContent(&three);
    panel.SetContent(nullptr);
    const auto cells = panel.Cells();
    ASSERT_EQ(cells.size(), 5U);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "r", "c"}));

    auto& root = window->Transform();
    auto& info = Common::Utils::Helper::FindRecursive(root, "InfoCell")->GetObject();
    EXPECT_FALSE(info.IsActiveSelf());
    // Cell 1 holds the perk r, so the information cell has to appear with that perk's title.
    cells[1]->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
    EXPECT_TRUE(info.IsActiveSelf());
    EXPECT_EQ(Common::Utils::Helper::FindRecursive(info.GetTransform(), "Title")->GetObject().GetComponent<engine::ui::Text>()->GetText(),
              "r title");
    auto& popup = *Common::Utils::Helper::FindRecursive(root, "PerkInfoPopup");
    // The search starts at the popup and not at the window's root, so a button of the same name
    // elsewhere in the window can't be hit instead.
    Common::Utils::Helper::FindRecursive(popup, "CloseButton")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
    EXPECT_FALSE(info.IsActiveSelf());
}

} // namespace

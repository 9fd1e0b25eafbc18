/*
 * Boots the game on its gameplay scene over a temporary data folder, opens the leave confirmation
 * through the scene's container and clicks the lobby button twice. The leave flag and saved state
 * are checked straight after the clicks, the lobby scene after more frames, and the analytics file
 * last. The application lives in an inner block so that it is gone before its event file is read
 * and the folder deleted.
 */
#include "Core/RunEnds/LeaveLevelService.h"

#include "Core/Levels/UI/LeaveLevelConfirmationWindow.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindowService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Scenes/GameScenes.h"
#include "UI/UIMainService.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Counts matches that do not overlap, since each search resumes behind the last match: "aa" in
// "aaaa" gives 2. The part must not be empty, or the search would stay at one position forever.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Leaving from the confirmation window, tapped twice while the lobby loads, reports one exit and
// neither counts the run as ended nor touches the level's progress.
TEST(LeaveLevelService, ADoubleTapOnBackToLobbyReportsOneExitAndEndsNoRun) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-leave-level-test";
    // Clears what a broken-off earlier run may have left, so the event counts below belong to this
    // run alone.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    {
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        options.IsEditor = false;
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::GameplaySceneName);
        for (int i = 0; i < 2; ++i) app.RunFrame(0.1F);
        engine::di::Container* container = nullptr;
        // Contexts without a container are passed over; if several have one, the last found is
        // used.
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app.Scenes())) {
            if (context->GetContainer() != nullptr) container = context->GetContainer();
        }
        ASSERT_NE(container, nullptr);
        container->Resolve<Core::Levels::UI::LeaveLevelConfirmationWindowService>().ShowWindow();
        Core::Levels::UI::LeaveLevelConfirmationWindow* window = nullptr;
        ASSERT_TRUE(container->Resolve<::UI::UIMainService>().TryGetOpen(window));
        auto* button = Common::Utils::Helper::FindRecursive(window->Transform(), "BackToLobbyButton");
        ASSERT_NE(button, nullptr);
        button->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        // No frame runs between the two clicks, so the second meets the same window objects as the
        // first.
        button->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        EXPECT_TRUE(container->Resolve<Core::RunEnds::LeaveLevelService>().WasLeaved());
        auto& state = container->Resolve<Common::Save::GameStateProvider>().State();
        EXPECT_EQ(state.StatisticState.EndCoreSessionCount, 0);
        EXPECT_FALSE(state.LevelsState.LevelStates.GetOrCreateState("level_1").IsCompleted);
        // Thirty frames of 0.1 s give the change of scene 3 s of game time.
        for (int i = 0; i < 30; ++i) app.RunFrame(0.1F);
        EXPECT_EQ(app.Scenes().GetActiveSceneName(), Scenes::LobbySceneName);
    }
    std::ifstream in(dataDir / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes belong to the searched text, so only the whole JSON string counts as a match.
    EXPECT_EQ(CountOf(events, "\"Run end\""), 1) << events;
    EXPECT_EQ(CountOf(events, "Exit"), 1) << events;
    std::filesystem::remove_all(dataDir);
    engine::core::Time::Reset();
}

} // namespace

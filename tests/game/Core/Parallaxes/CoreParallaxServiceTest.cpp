/*
 * Boots the whole game into its gameplay scene for each level and checks that the parallax
 * background fits the level being played. Each case starts the application twice on one data
 * directory: the first start marks levels as completed in the game state and quits, and the second
 * must choose its level and background from that record. The directory is wiped before each case,
 * so the progress of one can't leak into the next.
 */
#include "Core/Parallaxes/CoreParallaxService.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/Levels/LevelService.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Searches the loaded scenes for a context that has a container. With several, the last one found
// wins; with none the result is null, which the callers assert against.
engine::di::Container* SceneContainer(engine::app::Application& app) {
    engine::di::Container* container = nullptr;
    for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app.Scenes())) {
        if (context->GetContainer() != nullptr) container = context->GetContainer();
    }
    return container;
}

// Each run shows the background of the level it plays, whichever chapter that is.
TEST(CoreParallaxService, ARunOfEachLevelGetsThatLevelsBackground) {
    struct Case {
        std::vector<std::string> Completed;
        int LevelIndex;
        const char* Background;
        const char* Others[2];
    };
    // The level index equals the number of completed levels: with level_1 and level_2 done, index
    // 2 is played and Parallax/Peaks is shown, while the other two backgrounds must be absent.
    const Case cases[] = {
        {{}, 0, "Parallax/Forest", {"Parallax/Swamp", "Parallax/Peaks"}},
        {{"level_1"}, 1, "Parallax/Swamp", {"Parallax/Forest", "Parallax/Peaks"}},
        {{"level_1", "level_2"}, 2, "Parallax/Peaks", {"Parallax/Forest", "Parallax/Swamp"}},
    };
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-core-parallax-service-test";
    for (const auto& c : cases) {
        std::filesystem::remove_all(dataDir);
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        {
            // The record of a player who has completed the listed levels.
            engine::app::Application app(options);
            Scenes::RegisterGame(app);
            app.Start(Scenes::GameplaySceneName);
            auto* scene = SceneContainer(app);
            ASSERT_NE(scene, nullptr);
            auto& states = scene->Resolve<Common::Save::GameStateProvider>().State().LevelsState.LevelStates;
            for (const auto& id : c.Completed) states.GetOrCreateState(id).IsCompleted = true;
            // The second application shares only the data directory with this one, so the progress
            // has to be stored there by the time this block ends.
            app.Quit();
        }
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::GameplaySceneName);
        auto* scene = SceneContainer(app);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Resolve<Core::Levels::LevelService>().LevelIndex(), c.LevelIndex) << c.Background;
        EXPECT_TRUE(scene->Resolve<Core::Parallaxes::CoreParallaxService>().ParallaxEntity().has_value()) << c.Background;
        const auto* active = app.Scenes().GetActiveScene();
        ASSERT_NE(active, nullptr);
        EXPECT_NE(active->FindObject(c.Background), nullptr) << c.Background;
        for (const char* other : c.Others) EXPECT_EQ(active->FindObject(other), nullptr) << c.Background << " with " << other;
    }
    std::filesystem::remove_all(dataDir);
    // Time is static state that outlives both applications, so it is reset for the tests that run
    // later in the same process.
    engine::core::Time::Reset();
}

} // namespace

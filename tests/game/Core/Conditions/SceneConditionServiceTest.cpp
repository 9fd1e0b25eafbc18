/*
 * Starts the real application in each play scene and compares the condition service of the scene's
 * container with the project's. Both are resolved through the same interface, so the dynamic casts
 * tell which implementation was bound, and a condition looking for the scene's system factory
 * tells which container it evaluates in.
 */
#include "Core/Conditions/SceneConditionService.h"

#include "Core/Conditions/ProjectConditionService.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"
#include "game/Core/Conditions/ConditionTesting.h"
#include "game/Infrastructure/CallbackOrderCheck.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Core::Conditions::IConditionService;
using ConditionTesting::SeesService;

// Both play scenes answer conditions with their own services; outside a scene only the project's count.
TEST(SceneConditionService, EachPlaySceneBindsOneThatSeesItsServices) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-scene-condition-service-test";
    const SeesService<Infrastructure::ISystemFactory> seesScene;
    for (const std::string scene : {Scenes::GameplaySceneName, Scenes::LobbySceneName}) {
        SCOPED_TRACE(scene);
        {
            // The application lives in this inner block so that it is gone before its data
            // directory is removed.
            engine::app::ApplicationOptions options;
            options.ResourcesDir = TB_RESOURCES_DIR;
            options.DataDir = dataDir;
            engine::app::Application app(options);
            Scenes::RegisterGame(app);
            app.Start(scene);
            // The container is taken from the active scene, so the scene has to be started first.
            auto* container = callbackorder::SceneContainer(*app.Scenes().GetActiveScene());
            ASSERT_NE(container, nullptr);
            auto& sceneService = container->Resolve<IConditionService>();
            EXPECT_NE(dynamic_cast<Core::Conditions::SceneConditionService*>(&sceneService), nullptr);
            EXPECT_TRUE(sceneService.CheckCondition(&seesScene, nullptr));
            auto& projectService = app.GetProjectContainer()->Resolve<IConditionService>();
            EXPECT_NE(dynamic_cast<Core::Conditions::ProjectConditionService*>(&projectService), nullptr);
            // The scene is still running here, yet its system factory stays out of the project
            // container's reach.
            EXPECT_FALSE(projectService.CheckCondition(&seesScene, nullptr));
        }
        std::filesystem::remove_all(dataDir);
        // Time is static and outlives the application, so it is reset before the next scene
        // starts.
        engine::core::Time::Reset();
    }
}

} // namespace

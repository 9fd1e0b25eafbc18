/*
 * Takes the QuadrelConfig key out of a level in a private copy of the resources, starts the
 * gameplay scene on that copy and runs a few frames. The start must get through with a warning
 * instead of failing.
 */
#include "Core/Quadrels/QuadrelFeature.h"

#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// The run treats a level's board config as optional; such a level plays on without a board.
TEST(QuadrelFeature, ALevelWithoutABoardConfigPlaysWithoutABoard) {
    const auto dir = std::filesystem::temp_directory_path() / "tb-quadrel-no-board";
    // Clears what an interrupted run may have left, so the copy starts from an empty folder.
    std::filesystem::remove_all(dir);
    const auto resources = dir / "resources";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    const auto level = resources / "Levels" / "Level1.json";
    std::ifstream in(level);
    auto json = nlohmann::json::parse(in);
    // The same file is written again below, so the reader lets go of it first.
    in.close();
    json.erase("QuadrelConfig");
    // The unnamed stream is flushed and closed at the end of this statement, before the
    // application reads the level.
    std::ofstream(level) << json.dump(2);
    {
        // Declared before the application, the log outlives it; the block ends both before the
        // folder is deleted.
        engine::core::RecordingLog log;
        engine::app::ApplicationOptions options;
        options.ResourcesDir = resources;
        options.DataDir = dir / "data";
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::GameplaySceneName);
        for (int i = 0; i < 5; ++i) app.RunFrame(1.0F / 60.0F);
        EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, "has no QuadrelConfig; it has no board"));
        app.Quit();
    }
    std::filesystem::remove_all(dir);
    engine::core::Time::Reset();
}

} // namespace

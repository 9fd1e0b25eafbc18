/*
 * Starts the whole application with the game's scenes registered and drives it one frame at a
 * time, checking what the project-wide services do to the screen, the clock and running routines.
 * Services are reached through the project container, which lives on across scene switches. The
 * clock is process-wide state, so tests put it back when they finish.
 */
#include "Infrastructure/BootstrapInstaller.h"

#include "Common/Pauses/PauseService.h"
#include "Infrastructure/AssetProvider.h"
#include "Scenes/GameScenes.h"
#include "CallbackOrderCheck.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The application is built here but not started; each test chooses the scene it starts in.
struct BootstrapInstallerTest : testing::Test {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tb-bootstrap-installer-test";
    std::unique_ptr<engine::app::Application> app;

    void SetUp() override {
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        app = std::make_unique<engine::app::Application>(options);
        // Registered ahead of any Start, which finds its scene by name.
        Scenes::RegisterGame(*app);
    }
    void TearDown() override {
        // The application goes before its data directory, so nothing it holds or writes while
        // shutting down is left behind.
        app.reset();
        std::filesystem::remove_all(dataDir);
        engine::core::Time::Reset();
    }
};

TEST_F(BootstrapInstallerTest, StartAppliesTheSettingsAndPausesWithTheNextTick) {
    app->Start(Scenes::LoadingSceneName);
    auto& project = *app->GetProjectContainer();
    EXPECT_EQ(app->GetScreen().TargetFrameRate(), project.Resolve<Infrastructure::AssetProvider>().Settings().TargetFrameRate);
    EXPECT_EQ(app->GetScreen().SleepTimeout(), engine::app::Screen::NeverSleep);

    auto& pause = project.Resolve<Common::Pauses::PauseService>();
    pause.StartPause("LevelPauseWindow");
    app->RunFrame(0.1f);
    // Applied at the pause service's tick: the frame's own delta was taken before it.
    EXPECT_EQ(engine::core::Time::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::core::Time::DeltaTime(), 0.1f);
    // The first frame computed with the new scale: 0.1 * 0 = 0.
    app->RunFrame(0.1f);
    EXPECT_EQ(engine::core::Time::DeltaTime(), 0.0f);
    pause.StopPause("LevelPauseWindow");
    // Two frames again: the first restores the scale at the service's tick, the second is the
    // first to get a delta of 0.1.
    app->RunFrame(0.1f);
    app->RunFrame(0.1f);
    EXPECT_FLOAT_EQ(engine::core::Time::DeltaTime(), 0.1f);
}

// Never returns by itself, so the caller has to stop it. It keeps a reference to the counter,
// which must outlive the routine.
engine::core::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::core::NextFrame{};
    }
}

TEST_F(BootstrapInstallerTest, RoutinesOutliveSceneSwitches) {
    app->Start(Scenes::GameplaySceneName);
    auto& runner = app->GetProjectContainer()->Resolve<Infrastructure::ICoroutineRunner>();
    int frames = 0;
    const auto handle = runner.StartCoroutine(CountFrames(frames));
    app->RunFrame(0.02f);
    app->Scenes().LoadScene(Scenes::LobbySceneName);
    app->RunFrame(0.02f);
    app->RunFrame(0.02f);
    // Three frames give 4, because the body counts once before its first wait and once per frame
    // after that.
    EXPECT_EQ(frames, 4);
    runner.StopCoroutine(handle);
    // A further frame shows that the stopped routine is not resumed.
    app->RunFrame(0.02f);
    EXPECT_EQ(frames, 4);
}

TEST(BootstrapInstallerStart, AThrowingInitialiseStopsTheOnesAfterIt) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-bootstrap-throw-test";
    engine::app::ApplicationOptions options;
    options.ResourcesDir = std::string(TB_TEST_DATA_DIR) + "/e2e/bad-settings";
    options.DataDir = dataDir;
    {
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        // A marker value: PauseService would overwrite 0.5 if its initialise ran.
        engine::core::Time::SetTimeScale(0.5f);
        // BootstrapService reads the broken settings; PreventSleepService and PauseService follow it.
        EXPECT_THROW(app.Start(Scenes::LoadingSceneName), engine::storage::DataError);
        // Likewise, PreventSleepService would have changed this to NeverSleep.
        EXPECT_EQ(app.GetScreen().SleepTimeout(), engine::app::Screen::SystemSetting);
        EXPECT_EQ(engine::core::Time::TimeScale(), 0.5f);
    }
    std::filesystem::remove_all(dataDir);
    engine::core::Time::Reset();
}

// Later initialisers read the save record, the pause sets the time scale before any scene runs.
TEST_F(BootstrapInstallerTest, ProjectCallbacksRunInTheDocumentedOrder) {
    app->Start(Scenes::LoadingSceneName);
    using callbackorder::Callback;
    // An empty list is strict: a binding that takes that callback fails the check.
    callbackorder::ExpectOrders(
        *app->GetProjectContainer(),
        {{Callback::Initialize, "initialise",
          {"InitGameStateService", "BootstrapInstaller", "BootstrapService", "PreventSleepService", "PauseService",
           "LoadingLobbyService", "AdsService", "PurchaseService", "AnalyticsService", "TimeFunnelService",
           "DayChangeService", "InventoryService", "AudioService", "SoundsFactory"}},
         {Callback::Tick, "tick", {"PauseService", "TimeFunnelService", "DayChangeService", "AudioService"}},
         {Callback::LateTick, "late tick", {}},
         {Callback::FixedTick, "fixed tick", {}}});
}

TEST_F(BootstrapInstallerTest, AStartOutsideTheEntrySceneStaysThere) {
    app->Start(Scenes::LobbySceneName);
    // Gives a scene change requested during the start a frame in which to happen.
    app->RunFrame(0.02f);
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), Scenes::LobbySceneName);
}

} // namespace

/*
 * Runs scene switches in a real application and checks their order, the loading overlay and what
 * happens to requests that overlap or fail. LoadNewScene shows the overlay and enters an
 * intermediate scene at once; the rest is a coroutine that moves on only as the test runs frames.
 * While it is under way further requests are refused, and it must come to an end even when the
 * target scene is unknown. Probe objects in the scenes log their creation and destruction, which
 * makes the order visible.
 */
#include "Common/Maps/MapService.h"

#include "Loading/UI_LoadingScreen.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Common::Maps::MapService;
using Loading::UI_LoadingScreen;

// The scene builders create probes without access to the fixture, so the log is reached through
// this pointer. It has to be set before the application starts and stay set until the last probe
// is destroyed.
std::vector<std::string>* g_log = nullptr;

// Records the scene's name along with the event, so one list shows whether the old scene was torn
// down before the new one was built.
class Probe final : public engine::scene::Component {
public:
    void Awake() override { g_log->push_back("awake " + GetObject().GetScene().GetName()); }
    void OnDestroy() override { g_log->push_back("destroy " + GetObject().GetScene().GetName()); }
};

// Passes the service's coroutines to the application's own runner, so they advance with RunFrame.
// It keeps a reference only, so the application must outlive its use.
class RunnerOnApp final : public Infrastructure::ICoroutineRunner {
public:
    explicit RunnerOnApp(engine::core::RoutineRunner& runner) : _runner(runner) {}
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return _runner.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { _runner.Stop(handle); }

private:
    engine::core::RoutineRunner& _runner;
};

struct MapServiceTest : testing::Test {
    std::vector<std::string> log;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-map-service-test";
    std::unique_ptr<engine::app::Application> app;
    std::unique_ptr<RunnerOnApp> runner;
    std::unique_ptr<MapService> maps;

    void SetUp() override {
        g_log = &log;
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        app = std::make_unique<engine::app::Application>(options);
        // Both builders must be registered before Start, which already loads one of these scenes.
        for (const char* name : {"Lobby", "Gameplay"}) {
            app->Scenes().RegisterBuilder(name, [](engine::scene::Scene& scene) {
                scene.CreateObject("probe").AddComponent<Probe>();
            });
        }
        app->Start("Lobby");
        runner = std::make_unique<RunnerOnApp>(app->Routines());
        maps = std::make_unique<MapService>(*runner, app->Scenes());
        // Drops the entry from the first Lobby load, leaving only what a switch causes.
        log.clear();
    }
    void TearDown() override {
        // The order matters: the service uses the application's scenes and goes before it, the
        // directory is removed once the application is gone, and the log pointer is cleared last
        // because probes write to it as they are destroyed.
        app->Quit();
        maps.reset();
        app.reset();
        std::filesystem::remove_all(dir);
        engine::core::Time::Reset();
        g_log = nullptr;
    }

    // Frames until the switch has ended; each frame notes whether the overlay shows.
    std::vector<bool> RunUntilDone(int maxFrames = 120) {
        std::vector<bool> shown;
        // The limit, two seconds at 60 frames a second, turns a switch that hangs into a failed
        // check instead of an endless loop.
        for (int i = 0; i < maxFrames && maps->IsSwitching(); ++i) {
            app->RunFrame(1.0f / 60);
            shown.push_back(UI_LoadingScreen::Instance(app->Scenes()).IsShown());
        }
        return shown;
    }
};

TEST_F(MapServiceTest, SwitchRunsBehindTheLoadingScreenThroughTheIntermediateScene) {
    bool called = false;
    ASSERT_TRUE(maps->LoadNewScene("Gameplay", true, [&] { called = true; }));
    EXPECT_TRUE(UI_LoadingScreen::Instance(app->Scenes()).IsShown());
    // No frame has run yet, so the overlay and the intermediate scene must both be in place when
    // the call returns.
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), MapService::IntermediateSceneName);
    const auto shown = RunUntilDone();
    ASSERT_FALSE(maps->IsSwitching());
    EXPECT_TRUE(called);
    // Visible from the first frame until the new scene is in, hidden after.
    ASSERT_GE(shown.size(), 2u);
    // The last entry belongs to the frame that ended the switch and is checked on its own. The
    // size check above matters because all_of is true for an empty range.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end() - 1, [](bool s) { return s; }));
    EXPECT_FALSE(shown.back());
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), "Gameplay");
    // The intermediate scene must be unloaded too, not just left inactive.
    EXPECT_EQ(app->Scenes().GetLoadedScenes().size(), 1u);
    // The old scene's objects are gone before the new scene's are made.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Lobby", "awake Gameplay"}));
}

TEST_F(MapServiceTest, ASecondRequestDuringASwitchIsRefused) {
    EXPECT_TRUE(maps->LoadNewScene("Gameplay", true));
    EXPECT_FALSE(maps->LoadNewScene("Lobby", true));
    // A refused request must also leave no trace, such as a second intermediate scene.
    int intermediates = 0;
    for (const auto& scene : app->Scenes().GetLoadedScenes()) {
        if (scene->GetName() == MapService::IntermediateSceneName) ++intermediates;
    }
    EXPECT_EQ(intermediates, 1);
    RunUntilDone();
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), "Gameplay");

    // After the switch a new request is served, with the same overlay object.
    auto* overlay = &UI_LoadingScreen::Instance(app->Scenes());
    EXPECT_TRUE(maps->LoadNewScene("Lobby", false));
    RunUntilDone();
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), "Lobby");
    EXPECT_EQ(&UI_LoadingScreen::Instance(app->Scenes()), overlay);
    // Without the automatic hide the overlay stays until someone hides it.
    EXPECT_TRUE(overlay->IsShown());
}

TEST_F(MapServiceTest, AnUnknownSceneEndsTheSwitchSoLaterOnesRun) {
    engine::core::RecordingLog recording;
    // True means only that the switch has begun; the unknown name comes to light later and is
    // reported in the log.
    EXPECT_TRUE(maps->LoadNewScene("Nowhere", true));
    RunUntilDone();
    EXPECT_FALSE(maps->IsSwitching());
    EXPECT_TRUE(recording.Contains(engine::core::LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(maps->LoadNewScene("Gameplay", true));
    RunUntilDone();
    EXPECT_EQ(app->Scenes().GetActiveSceneName(), "Gameplay");
}

} // namespace

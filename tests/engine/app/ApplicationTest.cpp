/*
 * Checks the order in which Application starts, runs and disposes the services of its project
 * container and of a scene's container. The services and the frame hooks append a line to one log
 * at each call, and tests compare that log after Start, RunFrame, LoadScene or Quit. Entries pile
 * up until cleared, so tests clear the log just before the part they examine.
 */
#include "engine/app/Application.h"

#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::app::Application;

// Points at the running fixture's log, because the container creates the services and the fixture
// never holds them. It must be set whenever a service may run.
std::vector<std::string>* g_log = nullptr;

// N only makes two distinct types out of one body: 0 logs as project, any other value as scene.
template <int N>
class Service final : public engine::di::IInitializable,
                      public engine::di::ITickable,
                      public engine::di::ILateTickable,
                      public engine::di::IFixedTickable,
                      public engine::di::IDisposable {
public:
    void Initialize() override { g_log->push_back(Name() + ".Initialize"); }
    void Tick() override { g_log->push_back(Name() + ".Tick"); }
    void LateTick() override { g_log->push_back(Name() + ".LateTick"); }
    void FixedTick() override { g_log->push_back(Name() + ".FixedTick"); }
    void Dispose() override { g_log->push_back(Name() + ".Dispose"); }

private:
    static std::string Name() { return N == 0 ? "project" : "scene"; }
};

template <int N>
class Installer final : public engine::scene::Component, public engine::app::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override { container.BindInterfacesAndSelf<Service<N>>(); }
};

struct ApplicationTest : testing::Test {
    std::vector<std::string> log;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tb-application-test";
    std::unique_ptr<Application> app;

    void SetUp() override {
        g_log = &log;
        engine::app::ApplicationOptions options;
        options.DataDir = dataDir;
        options.ResourcesDir = dataDir;
        app = std::make_unique<Application>(options);
        app->SetProjectInstaller([](engine::scene::SceneObject& object) -> engine::app::IInstaller& {
            return object.AddComponent<Installer<0>>();
        });
        app->Scenes().RegisterBuilder("Play", [this](engine::scene::Scene& scene) {
            auto& object = scene.CreateObject("Context");
            auto& installer = object.AddComponent<Installer<1>>();
            // The context gets its installer while the scene is still being built. The Empty scene
            // has no context and so brings no services of its own.
            object.AddComponent<engine::app::SceneContext>(*app).AddInstaller(installer);
        });
        app->Scenes().RegisterBuilder("Empty", [](engine::scene::Scene&) {});
        app->AddFrameStartHook([this] { log.push_back("frame start"); });
        app->AddFrameEndHook([this] { log.push_back("frame end"); });
    }
    void TearDown() override {
        // The application goes first, since its services may still log their Dispose; only then
        // may the pointer they log through be cleared.
        app.reset();
        std::filesystem::remove_all(dataDir);
        engine::core::Time::Reset();
        g_log = nullptr;
    }
};

TEST_F(ApplicationTest, TheProjectStartsBeforeTheFirstSceneContextAndTicksFirst) {
    app->Start("Play");
    EXPECT_EQ(log, (std::vector<std::string>{"project.Initialize", "scene.Initialize"}));
    log.clear();
    engine::core::Time::SetFixedDeltaTime(0.02f);
    // 0.05 s holds two fixed steps of 0.02 s, with 0.01 s left over. Project and scene take turns
    // within each step, rather than one running all its steps first.
    app->RunFrame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"frame start", "project.Tick", "scene.Tick", "project.LateTick",
                                             "scene.LateTick", "project.FixedTick", "scene.FixedTick",
                                             "project.FixedTick", "scene.FixedTick", "frame end"}));
}

TEST_F(ApplicationTest, FixedStepsFollowGameTimeAndCarryTheRemainder) {
    app->Start("Play");
    engine::core::Time::SetFixedDeltaTime(0.02f);
    auto fixedSteps = [this](float delta) {
        log.clear();
        app->RunFrame(delta);
        return std::count(log.begin(), log.end(), "project.FixedTick");
    };
    EXPECT_EQ(fixedSteps(0.015f), 0);
    // 0.015 + 0.015 = 0.03 s: one step of 0.02 s, with 0.01 s carried on.
    EXPECT_EQ(fixedSteps(0.015f), 1);
    engine::core::Time::SetTimeScale(0);
    // At scale 0 the frame adds no game time, and the carried 0.01 s is less than a step.
    EXPECT_EQ(fixedSteps(0.1f), 0);
}

TEST_F(ApplicationTest, LeavingASceneDisposesOnlyItsContainerAndQuitDisposesTheProjectLast) {
    app->Start("Play");
    log.clear();
    app->Scenes().LoadScene("Empty");
    // No frame has run since LoadScene, so the old scene's container is disposed within that call.
    EXPECT_EQ(log, (std::vector<std::string>{"scene.Dispose"}));
    app->RunFrame(0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "scene.Tick"), 0);
    app->Scenes().LoadScene("Play");
    log.clear();
    app->Quit();
    // A second Quit must change nothing: each Dispose appears once in the log.
    app->Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"scene.Dispose", "project.Dispose"}));
}

TEST_F(ApplicationTest, AWindowsStepWrapsEveryFrameUntilItIsCleared) {
    app->Start("Play");
    std::vector<float> deltas;
    app->SetFrameStep([this, &deltas](float delta) {
        log.push_back("pump");
        // The step runs in place of the bare frame and has to call RunGameFrame itself, or the
        // game would not advance.
        app->RunGameFrame(delta);
        log.push_back("present");
        deltas.push_back(delta);
    });
    log.clear();
    app->RunFrame(0.25f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "pump");
    EXPECT_EQ(log[1], "frame start") << "the game's frame runs inside the step";
    EXPECT_EQ(log.back(), "present");
    EXPECT_EQ(deltas, std::vector<float>{0.25f});

    app->SetFrameStep({});
    log.clear();
    app->RunFrame(0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pump"), 0) << "the bare frame again";
    EXPECT_EQ(std::count(log.begin(), log.end(), "project.Tick"), 1);

    // A step is set again so that a frame run after Quit would show up as a pump entry.
    app->SetFrameStep([this](float) { log.push_back("pump"); });
    app->Quit();
    log.clear();
    app->RunFrame(0.01f);
    EXPECT_TRUE(log.empty()) << "no step once the application has quit";
}

} // namespace

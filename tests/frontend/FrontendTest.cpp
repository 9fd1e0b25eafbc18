#include "frontend/Frontend.h"

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// An application with the engine's platform and a window on SDL's offscreen drivers, at the
// logical 360 x 640 (so window points are screen points, counted from the top).
struct FrontendTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-frontend-window";
    std::unique_ptr<engine::app::Application> app;
    std::unique_ptr<engine::app::Platform> platform;
    std::unique_ptr<frontend::Frontend> front;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        options.Headless = false;
        app = std::make_unique<engine::app::Application>(options);
        app->GetScreen().SetResolution(360, 640, false);
        platform = std::make_unique<engine::app::Platform>(engine::app::AttachPlatform(*app));
        app->Scenes().RegisterBuilder("Play", [](engine::scene::Scene&) {});
        frontend::FrontendOptions frontOptions;
        frontOptions.Window = true;
        front = std::make_unique<frontend::Frontend>(*app, *platform, frontOptions);
        ASSERT_TRUE(front->HasWindow());
        app->Start("Play");
    }
    void TearDown() override {
        app->Quit();
        front.reset();
        platform.reset();
        app.reset();
        std::filesystem::remove_all(dir);
    }

    static void PushClick(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
};

// However a frame is asked for (the real-time loop or a script), it is the window's step: the
// events waiting before it are the touches of that very frame.
TEST_F(FrontendTest, EveryFrameIsTheWindowsStepAndItsEventsAreThatFramesInput) {
    std::ostringstream out;
    engine::app::ScriptRunner runner(*app, out);
    struct Case {
        const char* name;
        std::function<void()> frame;
    };
    const Case cases[] = {
        {"the application's frame", [this] { app->RunFrame(1.0F / 60); }},
        {"a script's frame", [&runner] { runner.RunFrames(1); }},
        {"a frame of the real-time loop", [this] { front->RunRealTime(1, std::nullopt); }},
    };
    for (const auto& c : cases) {
        app->RunFrame(1.0F / 60); // no touch left from the case before
        PushClick(90, 160);
        const long before = app->FrameCount();
        c.frame();
        EXPECT_EQ(app->FrameCount(), before + 1) << c.name;
        const auto touches = platform->Input.GetTouches();
        ASSERT_EQ(touches.size(), 1U) << c.name;
        EXPECT_EQ(touches[0].Phase, engine::input::TouchPhase::Began) << c.name;
        EXPECT_EQ(touches[0].Position, glm::vec2(90, 480)) << c.name;

        SDL_Event up{};
        up.type = SDL_MOUSEBUTTONUP;
        up.button.button = SDL_BUTTON_LEFT;
        up.button.x = 90;
        up.button.y = 160;
        SDL_PushEvent(&up);
        app->RunFrame(1.0F / 60);
    }
}

TEST_F(FrontendTest, ClosingTheWindowEndsTheRealTimeLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const long before = app->FrameCount();
    front->RunRealTime(std::nullopt, std::nullopt);
    EXPECT_TRUE(app->IsQuitRequested());
    EXPECT_EQ(app->FrameCount(), before + 1) << "the frame of the close plays, then the loop stops";
}

// The game's sounds reach the device through the engine the game sets its volumes on, and the
// silent output again once the window goes, so sources stopping during teardown find a backend.
TEST_F(FrontendTest, SoundsGoToTheDeviceWhileTheWindowLives) {
    auto& audio = platform->Audio;
    EXPECT_EQ(dynamic_cast<engine::audio::NullAudioBackend*>(&audio.Backend()), nullptr);
    EXPECT_EQ(&engine::audio::AudioEngine::Current(), &audio) << "one engine for the game and the window";
    front.reset();
    EXPECT_NE(dynamic_cast<engine::audio::NullAudioBackend*>(&audio.Backend()), nullptr);
    const long before = app->FrameCount();
    app->RunFrame(1.0F / 60);
    EXPECT_EQ(app->FrameCount(), before + 1) << "frames run bare once the window is gone";
}

} // namespace

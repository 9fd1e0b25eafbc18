/*
 * Tests the level pause window from the button that opens it to the pause it holds, its exit and
 * the way back to the lobby through a confirmation. The whole game is booted just for its leave
 * service; the windows live in a separate UI test scene and use the fixture's own pause service. A
 * click is first noted on the button component, then the opener picks it up on its tick and has
 * the window service show the window. The pause service ticks after that, so the tests step a
 * frame before they look at the pause or the time scale.
 */
#include "Core/Pauses/LevelPauseWindowService.h"

#include "Common/Pauses/PauseService.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindow.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindowService.h"
#include "Core/Pauses/OpenLevelPauseWindowButton.h"
#include "Core/Pauses/UI/LevelPauseWindow.h"
#include "Core/Pauses/UI/PauseWindowTemplates.h"
#include "Core/RunEnds/LeaveLevelService.h"
#include "Common/Utils/Helper.h"
#include "Scenes/GameScenes.h"
#include "game/UI/UITestScene.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Core::Pauses::LevelPauseWindowService;
using Core::Pauses::OpenLevelPauseWindowButton;
using Core::Pauses::UI::LevelPauseWindow;
using Core::Levels::UI::LeaveLevelConfirmationWindow;
using engine::core::Time;

// The run's main window as far as the pause button goes.
class RunWindow final : public ::UI::UIComponent, public Core::Pauses::IOpenLevelPauseWindowButtonHolder {
public:
    [[nodiscard]] OpenLevelPauseWindowButton* GetOpenLevelPauseWindowButton() const override { return Button; }
    OpenLevelPauseWindowButton* Button = nullptr;
};

struct LevelPauseWindowServiceTest : testing::Test {
    // The run scene lends its leave service; its lobby load only starts within these tests.
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tb-level-pause-window-test";
    // Owns the container that the leave service is resolved from, so the leave pointer is good
    // only while the application lives.
    std::unique_ptr<engine::app::Application> app;
    Core::RunEnds::LeaveLevelService* leave = nullptr;
    testing_ui::UITestScene ui;
    Common::Pauses::PauseService pause;
    std::unique_ptr<Core::Levels::UI::LeaveLevelConfirmationWindowService> confirmation;
    std::unique_ptr<LevelPauseWindowService> service;
    std::unique_ptr<Core::Pauses::OpenLevelPauseWindowButtonService> opener;
    engine::ui::Button* pauseButton = nullptr;

    void SetUp() override {
        // An empty directory keeps progress saved by an earlier run out of the test.
        std::filesystem::remove_all(dataDir);
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) leave = &context->GetContainer()->Resolve<Core::RunEnds::LeaveLevelService>();
        }
        ASSERT_NE(leave, nullptr);
        pause.Initialize();
        Core::Pauses::UI::RegisterPauseWindows(*ui.uiMain);
        // The prefab has to be registered before Get<RunWindow>() below can make the window from
        // it. The child's name matters too, because the end of SetUp looks the button up by that
        // path.
        ui.uiMain->AddPrefab<RunWindow>("CoreGame", [](engine::scene::SceneObject& root) {
            auto& window = root.AddComponent<RunWindow>();
            auto& buttonObject = root.CreateChild("OpenLevelPauseWindowButton");
            auto& button = buttonObject.AddComponent<engine::ui::Button>();
            window.Button = &buttonObject.AddComponent<OpenLevelPauseWindowButton>();
            window.Button->Setup(&button);
        });
        // Built in order of use: the window service takes the confirmation service, and the opener
        // takes the window service.
        confirmation = std::make_unique<Core::Levels::UI::LeaveLevelConfirmationWindowService>(ui.Service(), *leave);
        service = std::make_unique<LevelPauseWindowService>(ui.Service(), pause, *confirmation);
        opener = std::make_unique<Core::Pauses::OpenLevelPauseWindowButtonService>(ui.Service(), *service);
        auto& run = ui.Service().Get<RunWindow>();
        run.Show();
        pauseButton = run.GetTransform().Find("OpenLevelPauseWindowButton")->GetObject().GetComponent<engine::ui::Button>();
    }
    void TearDown() override {
        // Users go before what they use: the opener refers to the window service, that one to the
        // confirmation service, and the confirmation service to the leave service inside the
        // application. The data directory is removed last, once no application is using it.
        opener.reset();
        service.reset();
        confirmation.reset();
        app.reset();
        std::filesystem::remove_all(dataDir);
        Time::Reset();
    }
    // One frame: the services' ticks, then the scene.
    void Frame() {
        // The opener goes first, so the pause key of a window it opens is already held when the
        // pause service ticks, and one frame is enough to go from click to stopped time.
        opener->Tick();
        pause.Tick();
        ui.Step();
    }
    int OpenPauseWindows() { return static_cast<int>(ui.Service().GetAllOpen<LevelPauseWindow>().size()); }
    // Finds a button by its path below the window. The path and the button component must both
    // exist, as neither lookup is checked.
    engine::ui::Button& ButtonOf(::UI::UIComponent& window, const char* path) {
        return *window.GetTransform().Find(path)->GetObject().GetComponent<engine::ui::Button>();
    }
};

TEST_F(LevelPauseWindowServiceTest, TwoClicksInOneFrameOpenOneWindowAndPauseTheGame) {
    // Both clicks land before the opener has ticked, so they count as one request.
    ASSERT_TRUE(pauseButton->Click());
    pauseButton->Click();
    Frame();
    EXPECT_EQ(OpenPauseWindows(), 1);
    EXPECT_TRUE(pause.Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // Clicks while it is open are consumed and open nothing more.
    pauseButton->Click();
    Frame();
    EXPECT_EQ(OpenPauseWindows(), 1);
    EXPECT_FALSE(ui.Service().Get<RunWindow>().Button->WasButtonClicked);
}

TEST_F(LevelPauseWindowServiceTest, ExitReleasesOnlyItsOwnKey) {
    struct Case {
        const char* What;
        bool OtherKeyHeld;
        float ScaleAfterExit;
    };
    // Exit gives up the pause window's key and no other. Alone, that leaves no key and the scale
    // returns to 1; with RewardedVideoPause still held, the game stays paused at scale 0.
    const Case cases[] = {{"alone", false, 1}, {"under an advertisement's pause", true, 0}};
    for (const Case& c : cases) {
        if (c.OtherKeyHeld) pause.StartPause("RewardedVideoPause");
        service->ShowWindow();
        Frame();
        auto& window = ui.Service().Get<LevelPauseWindow>();
        ASSERT_TRUE(ButtonOf(window, "ExitButton").Click());
        // Exit only starts the hiding. The pause is therefore checked one frame later, but the
        // window's absence only after ten more steps.
        EXPECT_TRUE(window.IsHiding()) << c.What;
        Frame();
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.ScaleAfterExit) << c.What;
        EXPECT_EQ(pause.Paused(), c.OtherKeyHeld) << c.What;
        // Runs in the first case as well, where this key was never started, so stopping a key that
        // isn't held must have no effect.
        pause.StopPause("RewardedVideoPause");
        ui.Steps(10);
        EXPECT_EQ(OpenPauseWindows(), 0) << c.What;
    }
}

TEST_F(LevelPauseWindowServiceTest, BackToLobbyAsksOverThePausedWindowOnce) {
    service->ShowWindow();
    Frame();
    auto& window = ui.Service().Get<LevelPauseWindow>();
    auto& back = ButtonOf(window, "BackToLobbyButton");
    back.Click();
    Frame();
    // This click comes when the confirmation has already been opened by the first one, and it must
    // not stack another on top.
    back.Click();
    Frame();
    EXPECT_EQ(ui.Service().GetAllOpen<LeaveLevelConfirmationWindow>().size(), 1U);
    EXPECT_EQ(OpenPauseWindows(), 1) << "the pause window stays beneath";
    EXPECT_TRUE(pause.Paused());
    auto& confirm = ui.Service().Get<LeaveLevelConfirmationWindow>();
    EXPECT_TRUE(confirm.IsPopup());
    // Both windows have a button named BackToLobbyButton: the pause window's only asks, while this
    // one leaves the run.
    EXPECT_TRUE(ButtonOf(confirm, "BackToLobbyButton").Click());
    EXPECT_TRUE(leave->WasLeaved()) << "the confirmation's button leaves the run";
}

TEST_F(LevelPauseWindowServiceTest, DisposeReleasesTheKeyOfAWindowLeftOpen) {
    pause.StartPause("RewardedVideoPause");
    service->ShowWindow();
    Frame();
    // The window is still open here, so disposing has to drop its key without any exit click. The
    // other key is released only afterwards, which means the game can resume below only if the
    // window's own key is really gone.
    service->Dispose();
    pause.StopPause("RewardedVideoPause");
    pause.Tick();
    EXPECT_FALSE(pause.Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(LevelPauseWindowServiceTest, ASecondExitWhileHidingDoesNothingAndTheWindowOpensAgainLater) {
    service->ShowWindow();
    Frame();
    auto& exit = ButtonOf(ui.Service().Get<LevelPauseWindow>(), "ExitButton");
    exit.Click();
    // The window is already hiding when this click arrives, so the pause must end up released just
    // as after a single exit.
    exit.Click();
    Frame();
    EXPECT_FALSE(pause.Paused());
    // The old window must be gone before the next click, since a click made while a pause window
    // is open is consumed without opening another.
    ui.Steps(10);
    ASSERT_EQ(OpenPauseWindows(), 0);
    pauseButton->Click();
    Frame();
    EXPECT_EQ(OpenPauseWindows(), 1);
    EXPECT_TRUE(pause.Paused());
}

} // namespace

/*
 * Checks when the auto-save controller writes the game state, by counting the save lines in the
 * recorded log. Two clocks are at work: a periodic one that writes every 300 seconds of real time,
 * and one that measures the time since the last successful write. Focus loss and scene loads write
 * only if that second clock has reached ten seconds, while going to the background and quitting
 * write regardless of it. Tests advance both clocks with RunFrames and then send notices or load
 * scenes. The last test makes the file impossible to replace and checks that a failed write leaves
 * the second clock running.
 */
#include "Common/Save/AutoSaveController.h"

#include "game/Common/Save/SaveTestApp.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using Common::Save::AutoSaveController;
using engine::app::AppNotice;
using engine::core::LogLevel;
using engine::core::RecordingLog;
using SaveTesting::SaveTestApp;

struct AutoSaveControllerTest : testing::Test {
    SaveTestApp app;
    RecordingLog log;

    void SetUp() override { app.Init->Initialize(); }

    // Counts successful writes only. The search respects case, and the error line says "Failed to
    // save" with a small s, so failures do not match.
    [[nodiscard]] int Writes() const {
        int writes = 0;
        for (const auto& [level, text] : log.Entries()) {
            writes += text.find("Save Common::Save::GameState by path") != std::string::npos ? 1 : 0;
        }
        return writes;
    }
};

TEST_F(AutoSaveControllerTest, WritesEveryPeriodOfRealTimeAlsoWhileGameTimeStands) {
    // With a scale of 0 game time stands still, so the writes below can only come from a clock
    // that runs on real time.
    engine::core::Time::SetTimeScale(0);
    app.RunFrames(299, 1.0f);
    EXPECT_EQ(Writes(), 0);
    app.RunFrames(1, 1.0f);
    EXPECT_EQ(Writes(), 1);
    app.RunFrames(299, 1.0f);
    EXPECT_EQ(Writes(), 1);
    app.RunFrames(1, 1.0f);
    EXPECT_EQ(Writes(), 2);
}

TEST_F(AutoSaveControllerTest, OpportunisticMomentsWriteOnlyWhenTheLastWriteIsTenSecondsOld) {
    struct Case {
        const char* Name;
        float SecondsSinceStart;
        std::function<void(SaveTestApp&)> Trigger;
        int Writes;
    };
    // The inner lambda copies n because it is called long after this one has returned.
    const auto notice = [](AppNotice n) { return [n](SaveTestApp& a) { a.App->SendNotice(n); }; };
    const auto sceneLoad = [](SaveTestApp& a) { a.App->Scenes().LoadScene("Gameplay"); };
    const Case cases[] = {
        {"focus lost at 5 s", 5, notice(AppNotice::FocusLost), 0},
        {"focus lost at 12 s", 12, notice(AppNotice::FocusLost), 1},
        {"scene loaded at 5 s", 5, sceneLoad, 0},
        {"scene loaded at 12 s", 12, sceneLoad, 1},
        {"background at 1 s", 1, notice(AppNotice::Paused), 1},
        {"quit at 1 s", 1, notice(AppNotice::Quit), 1},
        {"focus gained at 12 s", 12, notice(AppNotice::FocusGained), 0},
        {"back from background at 12 s", 12, notice(AppNotice::Resumed), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new app per row starts both clocks at zero. The fixture's own app stays idle
        // meanwhile, so the lines counted come from this one.
        SaveTestApp fresh;
        fresh.Init->Initialize();
        log.Clear();
        fresh.RunFrames(1, c.SecondsSinceStart);
        c.Trigger(fresh);
        EXPECT_EQ(Writes(), c.Writes);
    }
}

TEST_F(AutoSaveControllerTest, AWriteRestartsOnlyTheTenSecondClock) {
    app.RunFrames(1, 12);
    app.App->SendNotice(AppNotice::FocusLost);
    EXPECT_EQ(Writes(), 1);
    // Right after a write: focus loss waits, but the background and quitting never do.
    app.App->SendNotice(AppNotice::FocusLost);
    EXPECT_EQ(Writes(), 1);
    app.App->SendNotice(AppNotice::Paused);
    EXPECT_EQ(Writes(), 2);
    app.App->SendNotice(AppNotice::Quit);
    EXPECT_EQ(Writes(), 3);
    // The periodic clock ran on from the start: its write comes at 300 s, not 300 s after the last write.
    app.RunFrames(1, 288);
    // 12 + 288 = 300 seconds since the start, although three writes happened in between.
    EXPECT_EQ(Writes(), 4);
    auto* controller = app.Init->AutoSave();
    ASSERT_NE(controller, nullptr);
    // Reaching the period sets its clock back to zero.
    EXPECT_FLOAT_EQ(controller->CurrentAutoSavePeriod(), 0);
}

TEST_F(AutoSaveControllerTest, TheObjectSurvivesSceneLoadsAndIsMadeOnce) {
    auto* controller = app.Init->AutoSave();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetObject().GetName(), AutoSaveController::ObjectName);
    app.App->Scenes().LoadScene("Gameplay");
    app.App->Scenes().LoadScene("Lobby");
    app.RunFrames(1, 0.1f);
    EXPECT_EQ(app.Init->AutoSave(), controller);
    // A second Initialize must find the controller it made earlier instead of adding another one.
    app.Init->Initialize();
    EXPECT_EQ(app.App->Scenes().FindComponents<AutoSaveController>(true).size(), 1u);
}

// A plain test, not one of the fixture's: the fixture initialises its app in SetUp, and here the
// placed controller has to exist before that call.
TEST(AutoSaveController, AnExistingControllerIsTakenAndKeptAcrossLoads) {
    SaveTestApp app;
    auto& object = app.App->Scenes().GetActiveScene()->CreateObject("PlacedInScene");
    auto& placed = object.AddComponent<AutoSaveController>();
    app.Init->Initialize();
    EXPECT_EQ(app.Init->AutoSave(), &placed);
    app.App->Scenes().LoadScene("Gameplay");
    EXPECT_EQ(app.Init->AutoSave(), &placed);
    EXPECT_EQ(app.App->Scenes().FindComponents<AutoSaveController>(true).size(), 1u);
    RecordingLog log;
    // Twelve seconds is past the ten-second limit, so the focus loss writes and shows that the
    // adopted controller is really at work.
    app.RunFrames(1, 12);
    app.App->SendNotice(AppNotice::FocusLost);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Save Common::Save::GameState"));
}

TEST_F(AutoSaveControllerTest, OnceTheServicesAreDisposedNothingIsWritten) {
    app.Init->Dispose();
    // 400 seconds exceeds both the period and the ten-second limit, so without the disposal each
    // of the three moments here would write.
    app.RunFrames(1, 400);
    app.App->SendNotice(AppNotice::Paused);
    app.App->Scenes().LoadScene("Gameplay");
    EXPECT_EQ(Writes(), 0);
}

} // namespace

namespace {

// A folder with a file in it where the store's file belongs: the rename of every flush fails.
void BlockStoreFile(const SaveTestApp& app) {
    const auto file = app.Preferences().File();
    // The file has to go first, since a directory cannot be created where a regular file stands.
    // If there is no file, remove just returns false.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocker");
}

TEST_F(AutoSaveControllerTest, AFailedWriteIsReportedAndTheNextMomentTriesAgain) {
    app.RunFrames(1, 12);
    BlockStoreFile(app);
    EXPECT_FALSE(app.Save->SaveGameState());
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to save Common::Save::GameState by path = game_state_save"));

    // The failed write does not count as recent: the next focus loss tries again, and so on.
    log.Clear();
    app.App->SendNotice(AppNotice::FocusLost);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to save"));
    auto* controller = app.Init->AutoSave();
    ASSERT_NE(controller, nullptr);
    // Twelve seconds had passed before the two failed attempts. A reset on failure would show 0
    // here and hold back the next focus loss.
    EXPECT_GE(controller->CurrentTimeBetweenSaves(), 12.0f);

    // Needs remove_all, because plain remove refuses a directory that is not empty.
    std::filesystem::remove_all(app.Preferences().File());
    app.App->SendNotice(AppNotice::FocusLost);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FLOAT_EQ(controller->CurrentTimeBetweenSaves(), 0);
    // A direct save works right after another write; the ten-second limit applies to the
    // controller's moments, not to SaveGameState.
    EXPECT_TRUE(app.Save->SaveGameState());
}

} // namespace

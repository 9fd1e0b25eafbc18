/*
 * Starts the game as a separate process and judges it by its exit code and its merged stdout and
 * stderr. Each test writes a script into its own TempDir, hands it to RunGame and searches the
 * returned text for exact lines. Launches that use the same data folder see each other's saved
 * record, so their order within a test matters. TempDir empties its folder when it is created, so
 * two tests must not use the same folder name.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using e2e::RunGame;
using e2e::TempDir;

TEST(HeadlessRun, GameplaySceneIsBuiltWithItsInstallerAndTheProjectContext) {
    TempDir dir("gameplay");
    // The second print-scene stands after quit on purpose: its listing must not appear in the
    // output.
    const auto script = dir.WriteScript("play.txt",
                                        "# a few frames in the run\n"
                                        "frames 3\n"
                                        "seconds 0.5\n"
                                        "print-scene\n"
                                        "quit\n"
                                        "print-scene\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --scene GameplayScene --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("scene GameplayScene\n"), std::string::npos) << result.Output;
    // The two leading spaces and the closing bracket with its newline pin the depth in the tree
    // and the end of the component list, so an extra component after CameraBrain fails here.
    EXPECT_NE(result.Output.find("  Main Camera [Camera, CameraBrain]\n"), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("  CoreGameInstaller [CoreGameInstaller, SceneContext]\n"), std::string::npos)
        << result.Output;
    EXPECT_NE(result.Output.find("  ProjectContext [BootstrapInstaller]\n"), std::string::npos) << result.Output;
    // Nothing runs after quit.
    EXPECT_EQ(result.Output.find("persistent\n"), result.Output.rfind("persistent\n"));
}

TEST(HeadlessRun, FirstLaunchGoesIntoARunAndLaterLaunchesToTheLobby) {
    TempDir dir("first-launch");
    const std::string data = "--data-dir '" + dir.Path().string() + "' ";
    // The first listing is taken before any time passes, the second after the scene switch has had
    // a second to finish.
    const auto script = dir.WriteScript("play.txt", "print-scene\nseconds 1\nprint-scene\nquit\n");

    const auto first = RunGame(data + "--script '" + script + "'");
    EXPECT_EQ(first.ExitCode, 0) << first.Output;
    // The entry scene hands over at once; the run's scene is in after the switch.
    EXPECT_NE(first.Output.find("[message] Started in scene IntermediateScene\n"), std::string::npos) << first.Output;
    EXPECT_NE(first.Output.find("scene GameplayScene\n"), std::string::npos) << first.Output;
    EXPECT_NE(first.Output.find("UI_LoadingScreen (inactive)"), std::string::npos) << first.Output;
    EXPECT_NE(first.Output.find("[message] Save Common::Save::GameState by path = game_state_save"), std::string::npos)
        << first.Output;
    // Read after the process has ended, so this checks what reached the disk rather than what the
    // game held in memory.
    std::ifstream store(dir.Path() / "preferences.json");
    std::stringstream stored;
    stored << store.rdbuf();
    EXPECT_NE(stored.str().find("game_state_save"), std::string::npos);
    // The record is kept as JSON text inside a JSON string, so its quotes are escaped in the file:
    // the literal matches FirstLoadGameplay\":true.
    EXPECT_NE(stored.str().find("FirstLoadGameplay\\\":true"), std::string::npos) << stored.str();

    // Same arguments and same data folder: only the record left by the first launch can send this
    // one to the lobby.
    const auto second = RunGame(data + "--script '" + script + "'");
    EXPECT_EQ(second.ExitCode, 0) << second.Output;
    EXPECT_NE(second.Output.find("scene LobbyScene\n"), std::string::npos) << second.Output;
    EXPECT_EQ(second.Output.find("scene GameplayScene\n"), std::string::npos) << second.Output;

    // Without a script the game plays its frames and reports where it is.
    const auto played = RunGame(data + "--frames 90");
    EXPECT_EQ(played.ExitCode, 0) << played.Output;
    EXPECT_NE(played.Output.find("[message] Played 90 frames; the scene is LobbyScene\n"), std::string::npos)
        << played.Output;
}

TEST(HeadlessRun, PrintSaveShowsTheRecordAndTheClockDrivesTheDay) {
    TempDir dir("print-save");
    // The frames after clock-set let the game notice the new day before the record is printed
    // again.
    const auto script = dir.WriteScript("play.txt", "frames 2\nprint-save\nclock-set 2027-01-02T10:00:00Z\nframes 2\nprint-save\n");
    const auto result =
        RunGame("--data-dir '" + dir.Path().string() + "' --utc 2026-12-30T23:59:00Z --script '" + script + "'");
    // The start at 23:59 shows that the day is rounded down: 2026-12-30 gives 1798588800000. The
    // clock then jumps to 2027-01-02, three days or 259200000 ms later, which gives 1798848000000.
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // LastSaveDay is the UTC day's midnight in Unix milliseconds.
    EXPECT_NE(result.Output.find("\"LastSaveDay\":1798588800000"), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("\"LastSaveDay\":1798848000000"), std::string::npos) << result.Output;
}

TEST(HeadlessRun, ScriptErrorsStopWithTheirLine) {
    TempDir dir("bad-script");
    struct Case {
        const char* script;
        const char* expected;
    };
    for (const Case c : {Case{"frames 1\nfly away\nprint-scene\n", "script:2: unknown command \"fly\""},
                         Case{"frames many\n", "script:1: usage: frames N"},
                         Case{"\n# nothing\nseconds -1\n", "script:3: usage: seconds S"}}) {
        const auto script = dir.WriteScript("play.txt", c.script);
        const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
        // A script error exits with 1, while bad settings exit with 2 in the test below.
        EXPECT_EQ(result.ExitCode, 1) << result.Output;
        EXPECT_NE(result.Output.find(c.expected), std::string::npos) << result.Output;
        // In the first case a print-scene follows the bad command, so a listing here would mean
        // the script had carried on.
        EXPECT_EQ(result.Output.find("persistent\n"), std::string::npos) << result.Output;
    }
}

TEST(HeadlessRun, BadSettingsGiveOneErrorNamingTheFileAndKey) {
    TempDir dir("bad-settings");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --resources '" + TB_TEST_DATA_DIR +
                                "/e2e/bad-settings' --frames 2");
    EXPECT_EQ(result.ExitCode, 2) << result.Output;
    // The error names the file actually read, not the shipped one.
    const std::string expected =
        std::string("[error] ") + TB_TEST_DATA_DIR + "/e2e/bad-settings/GameSettings.json: key \"TargetFrameRate\"";
    const auto at = result.Output.find(expected);
    EXPECT_NE(at, std::string::npos) << result.Output;
    // The expected text itself begins with [error], so equal positions mean that no further error
    // follows it. The check above rules out that both are simply missing.
    EXPECT_EQ(at, result.Output.rfind("[error]")) << result.Output;
}

} // namespace

namespace {

// A hand-placed object of the run becomes an entity in the first pass and leaves through the
// destroy pipeline when its animation ends.
TEST(HeadlessRun, RunIntroFlashBecomesAnEntityAndIsDestroyedWhenItsAnimationEnds) {
    TempDir dir("intro-flash");
    // Three listings: before any frame, after the first one, and once the 0.6 s have outlasted the
    // animation.
    const auto script = dir.WriteScript("play.txt",
                                        "print-scene\n"
                                        "frames 1\n"
                                        "print-scene\n"
                                        "seconds 0.6\n"
                                        "print-scene\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --scene GameplayScene --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // The bracket right after AnimatorHolderComponent keeps this from matching the registered
    // form, which goes on with EntityEcsComponent.
    const std::string placed = "  RunIntroFlash [Animator, AnimatorHolderComponent]\n";
    const std::string registered = "  RunIntroFlash [Animator, AnimatorHolderComponent, EntityEcsComponent]\n";
    const auto first = result.Output.find(placed);
    const auto second = result.Output.find(registered);
    ASSERT_NE(first, std::string::npos) << result.Output;
    ASSERT_NE(second, std::string::npos) << result.Output;
    EXPECT_LT(first, second);
    // Third listing: the object is gone.
    const auto third = result.Output.find("scene GameplayScene\n", second);
    // The search starts inside the second listing, past its heading, so the next heading is the
    // third listing's. Without this assertion a missing listing would let the check below pass for
    // nothing.
    ASSERT_NE(third, std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("RunIntroFlash", third), std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("[error]"), std::string::npos) << result.Output;
}

} // namespace

#include "GameProcess.h"

#include <gtest/gtest.h>

namespace {

using e2e::RunGame;
using e2e::TempDir;

TEST(HeadlessRun, GameplaySceneIsBuiltWithItsInstallerAndTheProjectContext) {
    TempDir dir("gameplay");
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
    EXPECT_NE(result.Output.find("  Main Camera [Camera]\n"), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("  CoreGameInstaller [CoreGameInstaller, SceneContext]\n"), std::string::npos)
        << result.Output;
    EXPECT_NE(result.Output.find("  ProjectContext [BootstrapInstaller]\n"), std::string::npos) << result.Output;
    // Nothing runs after quit.
    EXPECT_EQ(result.Output.find("persistent\n"), result.Output.rfind("persistent\n"));
}

TEST(HeadlessRun, EntrySceneByDefault) {
    TempDir dir("entry");
    const auto script = dir.WriteScript("play.txt", "frames 1\nprint-scene\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("scene LoadingScene\n"), std::string::npos) << result.Output;

    const auto played = RunGame("--data-dir '" + dir.Path().string() + "' --frames 3");
    EXPECT_EQ(played.ExitCode, 0) << played.Output;
    EXPECT_NE(played.Output.find("[message] Started in scene LoadingScene\n"), std::string::npos) << played.Output;
    EXPECT_NE(played.Output.find("[message] Played 3 frames; the scene is LoadingScene\n"), std::string::npos)
        << played.Output;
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
        EXPECT_EQ(result.ExitCode, 1) << result.Output;
        EXPECT_NE(result.Output.find(c.expected), std::string::npos) << result.Output;
        EXPECT_EQ(result.Output.find("persistent\n"), std::string::npos) << result.Output;
    }
}

TEST(HeadlessRun, BadSettingsGiveOneErrorNamingTheFileAndKey) {
    TempDir dir("bad-settings");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --resources '" + TB_TEST_DATA_DIR +
                                "/e2e/bad-settings' --frames 2");
    EXPECT_EQ(result.ExitCode, 2) << result.Output;
    const std::string expected = "[error] resources/GameSettings.json: key \"TargetFrameRate\"";
    const auto at = result.Output.find(expected);
    EXPECT_NE(at, std::string::npos) << result.Output;
    EXPECT_EQ(at, result.Output.rfind("[error]")) << result.Output;
}

} // namespace

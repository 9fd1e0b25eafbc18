/*
 * Plays a short script in the run and in the lobby, prints the scene and searches the printed text
 * for the objects, with their components in brackets, that must be there. Backgrounds are searched
 * from the SpawnParallaxPoint line onwards, so the one found is printed after that point. The
 * lobby test makes three launches on one data directory, and their order matters: look, complete
 * the level, look again.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The run's scene is seen through the camera brain, plays its music, shows the current level's
// background behind the battle, and takes the debug shake keys in its stride.
TEST(RunSceneView, TheRunHasItsViewsMusicAndTheFirstLevelsBackground) {
    TempDir dir("run-view");
    // The keys come before the last 30 frames, so whatever they set off has time to run and to
    // report an error before the scene is printed.
    const auto script = dir.WriteScript("play.txt",
                                        "frames 5\nkey LeftControl\nframes 2\nkey LeftShift\nkey LeftAlt\n"
                                        "frames 30\nprint-scene\n");
    const auto result =
        RunGame("--scene GameplayScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string& out = result.Output;
    EXPECT_NE(out.find("Main Camera [Camera, CameraBrain]"), std::string::npos) << out;
    EXPECT_NE(out.find("AutoBattleCamera [VirtualCamera]"), std::string::npos) << out;
    EXPECT_NE(out.find("QuadrelCamera [VirtualCamera]"), std::string::npos) << out;
    EXPECT_NE(out.find("AutoBattleMusicPlayer [AudioSource, AutoBattleMusicPlayer]"), std::string::npos) << out;
    const auto point = out.find("SpawnParallaxPoint");
    // The next search starts at this position, so the test stops here when the point is missing.
    ASSERT_NE(point, std::string::npos) << out;
    EXPECT_NE(out.find("Parallax/Forest [MonoParallax]", point), std::string::npos) << out;
    // Searches the whole output, start-up and key presses included, not just the printed scene.
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
}

// The lobby shows the current level's lobby background; with the first level completed, the next.
TEST(RunSceneView, TheLobbyShowsTheCurrentLevelsBackground) {
    TempDir dir("lobby-view");
    const auto script = dir.WriteScript("play.txt", "frames 5\nprint-scene\n");
    // Both looks at the lobby use exactly these arguments, so only the save in the data directory
    // can make their backgrounds differ.
    const std::string args = "--scene LobbyScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'";
    const auto first = RunGame(args);
    EXPECT_EQ(first.ExitCode, 0) << first.Output;
    const auto point = first.Output.find("SpawnParallaxPoint");
    ASSERT_NE(point, std::string::npos) << first.Output;
    EXPECT_NE(first.Output.find("Parallax/Forest [MonoParallax]", point), std::string::npos) << first.Output;
    EXPECT_EQ(first.Output.find("[error]"), std::string::npos) << first.Output;

    const auto grant = dir.WriteScript("grant.json", R"([{"$type": "CompleteCurrentLevel"}])");
    // This script prints no scene. It grants the reward, gives it two frames and quits.
    const auto complete = dir.WriteScript("complete.txt", "frames 2\ngrant " + grant + "\nframes 2\nquit\n");
    // Only a clean exit is asked here; what the grant did shows in the next launch.
    EXPECT_EQ(RunGame("--scene LobbyScene --data-dir '" + dir.Path().string() + "' --script '" + complete + "'").ExitCode,
              0);
    // A new process knows the completed level only from the save, so finding Swamp shows that the
    // level's completion was stored as well as granted.
    const auto second = RunGame(args);
    EXPECT_NE(second.Output.find("Parallax/Swamp [MonoParallax]"), std::string::npos) << second.Output;
}

} // namespace

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// Lines of one section of the output: from the line header to the next line without indentation.
std::string Section(const std::string& output, const std::string& header) {
    const auto start = output.find(header + "\n");
    if (start == std::string::npos) return {};
    auto end = start + header.size() + 1;
    while (end < output.size() && output[end] == ' ') end = output.find('\n', end) + 1;
    return output.substr(start, end - start);
}

TEST(SceneInterfaceRun, EachPlaySceneHasItsWindowHostAndTheSoundPlayersOutliveTheEntryScene) {
    TempDir dir("scene-interface");
    const auto script = dir.WriteScript("play.txt", "seconds 1\nprint-ui\nprint-scene\n");
    struct Case {
        const char* Scene;
        const char* Present;
        const char* Absent;
    };
    // A first launch starts in the entry scene and goes on into a run; a later one to the lobby.
    for (const Case c : {Case{"GameplayScene", "  HealthBars\n", "  Tooltips\n"},
                         Case{"LobbyScene", "  Tooltips\n", "  HealthBars\n"}}) {
        const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
        ASSERT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_NE(result.Output.find("scene " + std::string(c.Scene) + "\n"), std::string::npos) << result.Output;
        const auto ui = Section(result.Output, "ui");
        EXPECT_NE(ui.find(c.Present), std::string::npos) << ui;
        EXPECT_NE(ui.find("  FlightItems\n"), std::string::npos) << ui;
        EXPECT_EQ(ui.find(c.Absent), std::string::npos) << ui;
        EXPECT_NE(result.Output.find("  UI [UIMain]\n"), std::string::npos) << result.Output;

        // The five players made while the entry scene was current are all still there.
        const auto persistent = Section(result.Output, "persistent");
        size_t players = 0;
        for (auto at = persistent.find("    Sound (inactive) [AudioSource, Sound]\n"); at != std::string::npos;
             at = persistent.find("    Sound (inactive) [AudioSource, Sound]\n", at + 1)) {
            ++players;
        }
        EXPECT_EQ(players, 5U) << persistent;
    }
}

} // namespace

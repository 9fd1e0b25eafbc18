// The run level as a player sees it through the inventory counts: experience paid in a run raises
// the level at once, and a level table that would never stop levelling is refused at start.
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

TEST(PlayerLevelsRun, ExperienceGivenInARunRaisesTheLevelAtOnceAndALossKeepsTheFraction) {
    // The third loss shows the asymmetry: -100 from 4.5 leaves 0.5 at level 4, so the whole part
    // goes, the fraction stays and no level is taken back.
    TempDir dir("player-levels");
    // 10 reaches level 2 (8) with 2 left; 30.5 more reaches level 4 (12, 16) with 4.5 left.
    const auto script = dir.WriteScript("play.txt",
                                        "frames 2\nprint-inventory\n"
                                        "give-exp 10\nframes 1\nprint-inventory\n"
                                        "give-exp 30.5\nframes 1\nprint-inventory\n"
                                        "give-exp -100\nframes 1\nprint-inventory\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --scene GameplayScene --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // The cursor makes the four prints match in script order. Each pair ends its value with a
    // newline, so "item exp 0" cannot be satisfied by the later "item exp 0.5".
    std::size_t at = 0;
    for (const char* expected : {"item exp 0\nitem player_level 1\n", "item exp 2\nitem player_level 2\n",
                                 "item exp 4.5\nitem player_level 4\n", "item exp 0.5\nitem player_level 4\n"}) {
        at = result.Output.find(expected, at);
        ASSERT_NE(at, std::string::npos) << expected << "\n" << result.Output;
        ++at;
    }
}

TEST(PlayerLevelsRun, GiveExpNeedsARunAndANumber) {
    struct Case {
        const char* Scene;
        const char* Command;
        const char* Error;
    };
    // Without a scene option two frames are too short for a new save's run to be up, which gives
    // the first error. The other two start in the run, so their number is what gets refused: "nan"
    // although C++ parsers accept it as a floating value, and "3x" for the text after its digit.
    for (const Case c : {Case{"", "give-exp 3", "give-exp: no run is running"},
                         Case{"--scene GameplayScene ", "give-exp nan", "give-exp: not a number: nan"},
                         Case{"--scene GameplayScene ", "give-exp 3x", "give-exp: not a number: 3x"}}) {
        TempDir dir("give-exp");
        const auto script = dir.WriteScript("play.txt", std::string("frames 2\n") + c.Command + "\n");
        const auto result = RunGame("--data-dir '" + dir.Path().string() + "' " + c.Scene + "--script '" + script + "'");
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_NE(result.Output.find(c.Error), std::string::npos) << c.Command << "\n" << result.Output;
    }
}

TEST(PlayerLevelsRun, AReachableRequirementNotAboveZeroStopsTheStartNamingFileAndKey) {
    TempDir dir("endless-levels");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    const auto file = resources / "PlayerLevels" / "PlayerLevelsConfig.json";
    // Declared outside the block so the value outlives the reader, which closes at the brace
    // before the same path is opened for writing.
    nlohmann::json json;
    {
        std::ifstream in(file);
        json = nlohmann::json::parse(in);
    }
    // The index counts from zero, so this is the table's fourth entry, and the expected message
    // names the same index.
    json["PlayerLevelDatas"][3]["RequireExp"] = 0;
    // The temporary stream is destroyed at the end of this statement, which flushes the file
    // before the game is launched on it.
    std::ofstream(file) << json.dump(2);
    const auto result = RunGame("--data-dir '" + (dir.Path() / "data").string() + "' --resources '" + resources.string() +
                                "' --frames 5");
    // The exact code matters here: 2 is the refused start, while a script that stops on a bad
    // command ends with 1 in the board test.
    EXPECT_EQ(result.ExitCode, 2) << result.Output;
    const std::string line =
        "[error] " + file.generic_string() + ": key \"PlayerLevelDatas[3].RequireExp\": must be above 0, got 0";
    EXPECT_NE(result.Output.find(line), std::string::npos) << line << "\n" << result.Output;
}

} // namespace

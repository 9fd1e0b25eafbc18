#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// A new player is in the first shipped chapter, and looking it up stores its progress in the record.
TEST(LevelsRun, ANewPlayerStartsInTheFirstOfTheShippedChapters) {
    TempDir dir("levels");
    const auto script = dir.WriteScript("play.txt", "frames 2\nprint-level\nprint-save\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const auto level = result.Output.find("level 0 level_1 0/5\n");
    ASSERT_NE(level, std::string::npos) << result.Output;
    const auto record = result.Output.find("\"LevelsState\"", level);
    ASSERT_NE(record, std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("\"level_1\"", record), std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("\"level_2\"", record), std::string::npos) << result.Output;
}

} // namespace

// The first battle of a fresh run seen every 20 frames: the toad's bite poisons the character, the
// poison ticks at the character's turn start and shows in its status row, and every status goes
// with the battle's end; the same seed plays the same lines.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

std::string Script() {
    std::string script = "seconds 1\ntap AutoBattleIntroductionWindow/CloseButton\nseconds 7\ntap CoreGame/StartBattleButton\n";
    for (int sample = 0; sample < 60; ++sample) script += "frames 20\nprint-battle\nprint-ui\n";
    return script + "wait-battle 300\nprint-battle\nquit\n";
}

std::string Play(const TempDir& dir, const std::string& data) {
    const auto result = RunGame("--seed 1 --data-dir '" + (dir.Path() / data).string() + "' --script '" +
                                dir.WriteScript("statuses.txt", Script()) + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

std::string UnitLines(const std::string& output) {
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("unit ") || line.starts_with("[message] Enemy: Poison")) kept += line + "\n";
    }
    return kept;
}

TEST(StatusEffectsRun, TheToadPoisonsTheCharacterUntilTheBattleEnds) {
    TempDir dir("status-effects");
    const auto output = Play(dir, "data");
    const std::regex poisoned(R"(unit Character Units/Hero hp=\S+ atk=\S+ def=\S+ shield=\S+ alive hits=\d+ status=poison:([1-5])\n)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(output, match, poisoned)) << output;
    // The status row shows the poison's icon and its stacks.
    EXPECT_NE(output.find("UIStatusEffectCell/Icon <status_poison>\n"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_search(output, std::regex(R"(UIStatusEffectCell/Count "[1-5]"\n)"))) << output;
    EXPECT_NE(output.find("[message] Enemy: Poison\n"), std::string::npos) << "the tick is the toad's action: " << output;
    const auto at = output.find("battle won\n");
    ASSERT_NE(at, std::string::npos) << output;
    const auto after = output.substr(at);
    EXPECT_NE(after.find("unit Character Units/Hero "), std::string::npos) << after;
    EXPECT_FALSE(std::regex_search(after, std::regex(R"(status=[^-])"))) << "no unit keeps a status: " << after;

    EXPECT_EQ(UnitLines(Play(dir, "again")), UnitLines(output));
}

} // namespace

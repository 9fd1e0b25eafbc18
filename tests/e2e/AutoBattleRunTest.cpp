// The first battle of a fresh run from the outside: the run-in, the start and speed buttons, the
// fight to its end, the same battle again under the same seed, and a loss with a weak character.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The battle is printed three times: idle after the run-in, just after the start with the speed
// button tapped once, and when it is over. The tests cut the output by these prints and the
// print-run lines, so the order of the commands matters to their checks.
constexpr const char* FirstBattle = "seconds 1\n"
                                    "tap AutoBattleIntroductionWindow/CloseButton\n"
                                    "seconds 7\n"
                                    "print-run\n"
                                    "print-battle\n"
                                    "tap CoreGame/StartBattleButton\n"
                                    "frames 3\n"
                                    "tap CoreGame/BattleSpeedHud/ChangeSpeedButton\n"
                                    "frames 1\n"
                                    "print-battle\n"
                                    "wait-battle 300\n"
                                    "print-battle\n"
                                    "seconds 1\n"
                                    "print-run\n"
                                    "print-ui\n"
                                    "quit\n";

// Each data name is its own folder, so a second call with another name plays a fresh run under the
// same seed. The exit code is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::string Play(const TempDir& dir, const std::string& data, const std::string& extra = {}) {
    const auto script = dir.WriteScript("battle.txt", FirstBattle);
    const auto result = RunGame(extra + " --seed 1 --data-dir '" + (dir.Path() / data).string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

// The battle's own lines: its state, its units and the log of its actions and rounds.
std::string BattleLines(const std::string& output) {
    std::istringstream in(output);
    std::string line;
    std::string kept;
    for (; std::getline(in, line);) {
        // Lines with other beginnings, such as the ui and run prints, stay out of the comparison
        // of two runs.
        if (line.starts_with("battle ") || line.starts_with("unit ") || line.starts_with("[message] Character: ") ||
            line.starts_with("[message] Enemy: ") || line.starts_with("[message] End Round.")) {
            kept += line + "\n";
        }
    }
    return kept;
}

// An absent marker gives an empty text, so callers assert that the result is not empty before they
// read on; it means the battle did not end as expected.
std::string After(const std::string& output, const std::string& marker) {
    const auto at = output.find(marker);
    return at == std::string::npos ? std::string() : output.substr(at + marker.size());
}

TEST(AutoBattleRun, AFreshCharacterWinsTheFirstBattleAndTheSameSeedFightsTheSameBattle) {
    TempDir dir("auto-battle-win");
    const auto output = Play(dir, "data");
    EXPECT_NE(output.find("run StartAutoBattleState level=0 battles=0/5 "), std::string::npos) << output;
    // The four lines are one text with their line breaks, so they must be printed directly after
    // one another and in this order.
    EXPECT_NE(output.find("battle state=Idle round=1 roundState=Idle completed=0 speed=x1 timescale=1\n"
                          "unit Character Units/Hero hp=300/300 atk=30 def=3 shield=0 alive hits=0 status=-\n"
                          "unit Enemy Units/Toad hp=70/70 atk=5 def=0 shield=0 alive hits=0 status=-\n"
                          "unit Enemy Units/Slime hp=60/60 atk=6 def=0 shield=0 alive hits=0 status=-\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("round=1 roundState=", output.find("battle state=Idle round=1")), std::string::npos) << output;
    EXPECT_NE(output.find(" speed=x2 timescale=2\n"), std::string::npos) << "the speed button: " << output;
    const auto won = After(output, "battle won\n");
    ASSERT_FALSE(won.empty()) << output;
    EXPECT_TRUE(won.starts_with("battle state=Idle ")) << won;
    EXPECT_NE(won.find(" completed=1 "), std::string::npos) << won;
    EXPECT_NE(won.find("unit Character Units/Hero "), std::string::npos) << won;
    // Cutting before the next run line leaves just the last print-battle.
    const auto units = won.substr(0, won.find("\nrun "));
        // The search starts at the first enemy line, so the living hero before it does not count.
        // When no enemy is listed any more the start is npos, nothing is found and the check holds
        // too.
        EXPECT_EQ(units.find(" alive", units.find("unit Enemy")), std::string::npos) << "no enemy alive: " << units;
    EXPECT_NE(won.find("run EndAutoBattleState level=0 battles=1/5 runLevel=1 exp=0/8 pending=0 blocks=6 "), std::string::npos)
        << won;
    EXPECT_NE(won.find("\n  CoreGame/EndBattleButton [button]"), std::string::npos) << "the end-battle button: " << won;
    EXPECT_EQ(won.find("HealthBars/EnemyHealthBar"), std::string::npos) << "the dead keep no bar: " << won;
    // A fresh character needs from 3 to 8 rounds; the counter starts at 1 and rises at each round's end.
    const auto lastRound = output.rfind("[message] End Round. Round = ");
    ASSERT_NE(lastRound, std::string::npos) << output;
    // 29 is the length of the marker, so stoi reads the number right behind it and stops at the
    // line break. A last line with Round = 4 means the counter rose from 1 three times, which is 3
    // rounds.
    const int rounds = std::stoi(output.substr(lastRound + 29)) - 1;
    EXPECT_GE(rounds, 3) << output;
    EXPECT_LE(rounds, 8) << output;

    const auto again = Play(dir, "again");
    EXPECT_EQ(BattleLines(again), BattleLines(output));
}

TEST(AutoBattleRun, AWeakCharacterLosesTheFirstBattleAndTheLoseWindowOpens) {
    TempDir dir("auto-battle-lose");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    // The hero's file is replaced after the copy, since the copy would fail on a file that already
    // exists. The rest stays the shipped tuning.
    dir.WriteScript("resources/Units/Hero.json",
                    R"({"UnitData": {"Prefab": "Units/Hero", "Stats": [{"Type": 1, "Value": 10}, {"Type": 2, "Value": 1}],
                        "CanReplacedByWeaponStartPerks": ["Perks/Start/HeroStrike"]}})");
    const auto output = Play(dir, "data", "--resources '" + resources.string() + "'");
    const auto lost = After(output, "battle lost\n");
    ASSERT_FALSE(lost.empty()) << output;
    // At x2 the dead character may be gone by the time the battle is printed; it is never alive.
    const auto units = lost.substr(0, lost.find("\nrun "));
    // The check is confined to the hero's own line, because a dead enemy listed further down could
    // also supply the " dead " it looks for.
    if (const auto at = units.find("unit Character "); at != std::string::npos) {
        EXPECT_NE(units.substr(at, units.find('\n', at) - at).find(" dead "), std::string::npos) << lost;
    }
    EXPECT_NE(lost.find("run LoseGameState level=0 battles=0/5 "), std::string::npos) << lost;
    EXPECT_NE(lost.find("UILoseGame"), std::string::npos) << lost;
}

// Between battles the board is passed through run-state, and give-exp pays each run level's
// requirement, so every board ends with one level-up and its perk choice.
TEST(AutoBattleRun, TheFirstLevelIsWonWithItsLevelUpPerks) {
    TempDir dir("auto-battle-level");
    std::string script = "seconds 1\nrun-state ShowIntroductionState CharacterRunState\nseconds 7\n";
    // Each number is the exp given after one battle, which makes five battles with four boards
    // between them. The empty entry belongs to the last battle, after which the loop breaks before
    // another board.
    for (const char* exp : {"8", "12", "16", "20", ""}) {
        script += "run-state StartAutoBattleState AutoBattleState\nwait-battle 300\n";
        if (*exp == '\0') break;
        // The exp is given on the board, before the step to the rewards state. The first perk of
        // the level-up window is then picked and confirmed before the run moves on to the next
        // battle.
        script += std::string("run-state EndAutoBattleState QuadrelState\nframes 1\ngive-exp ") + exp +
                  "\nrun-state QuadrelState QuadrelRewardsState\nseconds 2\n"
                  "tap UILevelUp/PerksPanel/Cell0\nframes 1\ntap UILevelUp/PerksPanel/OkButton\nseconds 1\n"
                  "run-state QuadrelRewardsState CharacterRunState\nseconds 7\n";
    }
    script += "seconds 1\nprint-run\nprint-level\nquit\n";
    const auto result = RunGame("--seed 2 --data-dir '" + (dir.Path() / "data").string() + "' --script '" +
                                dir.WriteScript("level.txt", script) + "'");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    std::size_t wins = 0;
    for (auto at = result.Output.find("battle won\n"); at != std::string::npos; at = result.Output.find("battle won\n", at + 1)) {
        ++wins;
    }
    EXPECT_EQ(wins, 5U) << result.Output;
    // From run level 1, four level-ups lead to runLevel=5.
    EXPECT_NE(result.Output.find("run WinGameState level=0 battles=5/5 runLevel=5 "), std::string::npos) << result.Output;
    // After the fifth win print-level already shows the next level, with none of its 6 battles
    // won.
    EXPECT_NE(result.Output.find("level 1 level_2 0/6\n"), std::string::npos) << result.Output;
}

} // namespace

// The board's bonuses, its level bar and chest, and its end from the outside: a record past the
// introduction and the first placement plays a battle's end into the board and out again.
#include "e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

const std::string IntoBoard = "run-state CharacterRunState EnemyRunState\nframes 1\n"
                              "run-state EnemyRunState StartAutoBattleState\nframes 1\n"
                              "run-state StartAutoBattleState AutoBattleState\nframes 1\n"
                              "run-state AutoBattleState EndAutoBattleState\nframes 1\n"
                              "run-state EndAutoBattleState QuadrelState\nseconds 1\n";

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct QuadrelRewardsRunTest : testing::Test {
    TempDir dir{"quadrel-rewards-run"};

    e2e::RunResult Play(const std::string& name, const std::string& text, const std::string& extra = "") {
        return RunGame(extra + " --data-dir '" + (dir.Path() / "data").string() + "' --script '" + dir.WriteScript(name, text) +
                       "'");
    }
    void SetUp() override {
        const auto done = dir.WriteScript("done.json", R"([{"$type": "CompleteTutorial"}])");
        const auto first = Play("first.txt", "seconds 1\ngrant " + done + "\nquit\n");
        ASSERT_EQ(first.ExitCode, 0) << first.Output;
    }
};

// The board opens with four bonuses and the level bar over it; a level earned shows on the chest;
// the analytics see the board start and end; the end-board button ends the board.
TEST_F(QuadrelRewardsRunTest, TheBoardShowsItsBonusesBarAndChestAndReportsItsStartAndEnd) {
    const auto run = Play("board.txt",
                          IntoBoard + "print-board\nprint-ui\ngive-exp 10\nseconds 2\nprint-ui\n"
                                      "tap CoreGame/EndQuadrelButton\nseconds 3\nprint-ui\nquit\n",
                          "--device --scene GameplayScene");
    const auto& out = run.Output;
    ASSERT_EQ(run.ExitCode, 0) << out;
    EXPECT_EQ(Count(out, "\nbonus "), 4U) << out;
    EXPECT_NE(out.find("CoreGame/QuadrelInfoPanel/PlayerLevelBar/Text \"lvl.1\""), std::string::npos) << out;
    EXPECT_NE(out.find("CoreGame/QuadrelInfoPanel/Chest <gift>"), std::string::npos) << out;
    EXPECT_NE(out.find("CoreGame/QuadrelInfoPanel/Chest/Counter \"1\""), std::string::npos) << out;
    EXPECT_NE(out.find("analytics Minigame start"), std::string::npos) << out;
    EXPECT_NE(out.find("analytics Minigame end"), std::string::npos) << out;
    EXPECT_NE(out.find("UILevelUp"), std::string::npos) << "the earned level's window opened: " << out;
}

// Leaving the run from the pause window while the board's end waits to hand out a level-up reaches
// the lobby, and nothing of the ended sequence runs on there.
TEST_F(QuadrelRewardsRunTest, LeavingThroughThePauseWindowDuringTheBoardsEndReachesTheLobby) {
    const auto run = Play("leave.txt",
                          IntoBoard + "give-exp 10\nseconds 1\ntap CoreGame/EndQuadrelButton\nframes 20\n"
                                      "tap CoreGame/PauseButton\nseconds 1\ntap LevelPauseWindow/BackToLobbyButton\nseconds 1\n"
                                      "tap LeaveLevelConfirmationWindow/BackToLobbyButton\nseconds 4\nprint-run\nprint-ui\n"
                                      "seconds 2\nquit\n",
                          "--scene GameplayScene");
    const auto& out = run.Output;
    ASSERT_EQ(run.ExitCode, 0) << out;
    EXPECT_NE(out.find("run none"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_EQ(out.find("UILevelUp"), std::string::npos) << out;
}

} // namespace

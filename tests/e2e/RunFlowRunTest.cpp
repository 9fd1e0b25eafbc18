// The run's flow from the outside: its phases through run-state, its end windows and its leave
// button, and what the save record keeps between launches.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The extra options go in front of the shared ones; the later launches use them to ask for the
// run's scene. Launches given the same directory continue one save, so their order within a test
// is part of the test.
std::string Play(const TempDir& dir, const std::string& script, const std::string& extra = {}) {
    const auto result =
        RunGame(extra + " --data-dir '" + (dir.Path() / "data").string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

// What follows the marker line, or nothing when it is absent.
std::string After(const std::string& output, const std::string& marker) {
    // The marker itself is dropped, so calls can be chained and each one looks strictly further
    // down the output than the last. An absent marker yields an empty text, which the tests assert
    // against before they read on.
    const auto at = output.find(marker);
    return at == std::string::npos ? std::string() : output.substr(at + marker.size());
}

// From the run-in to the battle, by the requests the battle will make itself.
constexpr const char* IntoBattle = "run-state CharacterRunState EnemyRunState\n"
                                   "frames 1\n"
                                   "run-state EnemyRunState StartAutoBattleState\n"
                                   "frames 1\n"
                                   "run-state StartAutoBattleState AutoBattleState\n"
                                   "frames 1\n";

// Follows one run of a new save from the introduction to the lobby, then reads in the record what
// that run left behind.
TEST(RunFlowRun, AFirstLaunchRunsIntoDefeatAndItsLeaveButtonReturnsToTheLobbyWithTheRunCounted) {
    TempDir dir("run-flow-lose");
    // A new save opens in ShowIntroductionState, so one more change is needed before IntoBattle,
    // which starts from CharacterRunState. The explicit std::string is required because two
    // character pointers cannot be added. After the loss the script waits four seconds in all
    // before it prints the window and taps its button.
    const auto script = dir.WriteScript("play.txt", std::string("seconds 1\n"
                                                                "print-run\n"
                                                                "run-state ShowIntroductionState CharacterRunState\n"
                                                                "frames 1\n") +
                                                        IntoBattle +
                                                        "print-run\n"
                                                        "run-state AutoBattleState LoseGameState\n"
                                                        "seconds 1\n"
                                                        "print-run\n"
                                                        "seconds 3\n"
                                                        "print-ui\n"
                                                        "tap UILoseGame/LeaveLevelButton\n"
                                                        "seconds 2\n"
                                                        "print-run\n"
                                                        "print-save\n"
                                                        "quit\n");
    const auto output = Play(dir, script);
    // The state of an untouched run: 0/5 are the first chapter's battles and 0/8 the experience
    // towards level 2.
    EXPECT_NE(output.find("run ShowIntroductionState level=0 battles=0/5 runLevel=1 exp=0/8 pending=0 blocks=0 bombs=0 "
                          "rockets=0 camera=AutoBattleCamera music=default paused=0\n"),
              std::string::npos)
        << output;
    // Compared with the line before, the state and the music have changed, while the camera and
    // all the counts are the same.
    EXPECT_NE(output.find("run AutoBattleState level=0 battles=0/5 runLevel=1 exp=0/8 pending=0 blocks=0 bombs=0 "
                          "rockets=0 camera=AutoBattleCamera music=battle paused=0\n"),
              std::string::npos)
        << output;
    const auto lost = After(output, "run LoseGameState level=0 ");
    ASSERT_FALSE(lost.empty()) << output;
    EXPECT_NE(lost.find("UILoseGame/Frame/ChapterNumberText \"Chapter 1\"\n"), std::string::npos) << output;
    // The script goes from the battle straight to the defeat without passing EndAutoBattleState,
    // so no battle counts as completed and the best result stays at 0 too.
    EXPECT_NE(lost.find("UILoseGame/Frame/CompletedBattlesText \"0 days\"\n"), std::string::npos) << output;
    EXPECT_NE(lost.find("UILoseGame/Frame/MaxCompletedBattlesText \"Longest Journey: 0d\"\n"), std::string::npos) << output;
    EXPECT_NE(lost.find("UILoseGame/LeaveLevelButton [button]"), std::string::npos) << output;
    // This line is printed once the leave button has ended the run, so the save checked below is
    // the one the lobby sees.
    const auto left = After(lost, "run none\n");
    ASSERT_FALSE(left.empty()) << output;
    EXPECT_NE(left.find("\"EndCoreSessionCount\":1"), std::string::npos) << output;
    // This flag is why a later run on the same save begins in CharacterRunState, without the
    // introduction.
    EXPECT_NE(left.find("\"WasShowAutoBattleIntroduction\":true"), std::string::npos) << output;
    EXPECT_NE(left.find("\"level_1\":{\"MaxCompletedBattles\":0,\"IsCompleted\":false}"), std::string::npos) << output;
}

// Blocks, bombs, rockets, experience and run level left from before are reset when the next run
// starts; a win and a loss asked in one pass open only the win window and complete the level, and
// the next launch plays the next chapter, whose board turns the view to the board and back.
TEST(RunFlowRun, TheNextRunStartsEmptyHandedAndAWinPlaysTheNextChapterAfterwards) {
    // Three launches share this directory: the first leaves items behind, the second wins chapter
    // one, the third plays chapter two.
    TempDir dir("run-flow-win");
    const auto items = dir.WriteScript("items.json", R"([{"$type": "GiveItems", "ItemDatas": [
        {"Config": "Items/Block", "Count": 5}, {"Config": "Items/Bomb", "Count": 2}, {"Config": "Items/Rocket", "Count": 3},
        {"Config": "Items/RunExp", "Count": 5}, {"Config": "Items/RunLevel", "Count": 3}]}])");
    const auto first = Play(dir, dir.WriteScript("first.txt", "seconds 1\ngrant " + items + "\nprint-inventory\nquit\n"));
    // Proves that there was something to reset. RunLevel adds to the starting level, so 1 and 3
    // give 4. The run is then quit without an end and is not counted as a finished one.
    EXPECT_NE(first.find("item block 5\nitem bomb 2\nitem exp 5\nitem player_level 4\nitem rocket 3\n"), std::string::npos)
        << first;

    // The introduction has been seen, so this run starts where IntoBattle expects it. The two end
    // requests have no frame between them and the loss is asked first, so a win here shows that
    // the order of asking does not decide.
    const auto win = Play(dir,
                          dir.WriteScript("win.txt", std::string("seconds 1\n"
                                                                 "print-run\n") +
                                                         IntoBattle +
                                                         "run-state AutoBattleState LoseGameState\n"
                                                         "run-state AutoBattleState WinGameState\n"
                                                         "seconds 1\n"
                                                         "print-run\n"
                                                         "print-ui\n"
                                                         "print-level\n"
                                                         "print-save\n"
                                                         "quit\n"),
                          "--scene GameplayScene");
    // Everything granted in the launch before is back at its starting value, the run level
    // included.
    EXPECT_NE(win.find("run CharacterRunState level=0 battles=0/5 runLevel=1 exp=0/8 pending=0 blocks=0 bombs=0 rockets=0 "),
              std::string::npos)
        << win;
    const auto won = After(win, "run WinGameState level=0 ");
    ASSERT_FALSE(won.empty()) << win;
    EXPECT_NE(won.find("UIWinGame/Frame/ChapterNumberText \"Chapter 1\"\n"), std::string::npos) << win;
    // Absence of the other window shows that the losing request was dropped and not just delayed.
    EXPECT_EQ(won.find("UILoseGame"), std::string::npos) << win;
    // The current chapter has already moved on while the win window is still open; its button was
    // not tapped.
    EXPECT_NE(won.find("level 1 level_2 0/6\n"), std::string::npos) << win;
    // One ended run, although two ends were asked for and an earlier launch was quit in the middle
    // of its run.
    EXPECT_NE(won.find("\"EndCoreSessionCount\":1"), std::string::npos) << win;
    // Completion comes from the win itself: the battle record is still 0 and the chapter is marked
    // completed.
    EXPECT_NE(won.find("\"level_1\":{\"MaxCompletedBattles\":0,\"IsCompleted\":true}"), std::string::npos) << win;

    // Plays the whole circle once, from the run-in through battle, board and board rewards back to
    // CharacterRunState. That return is what allows IntoBattle to be used a second time before the
    // loss.
    const auto next = Play(dir,
                           dir.WriteScript("next.txt", std::string("seconds 1\n"
                                                                   "print-run\n") +
                                                           IntoBattle +
                                                           "run-state AutoBattleState EndAutoBattleState\n"
                                                           "frames 1\n"
                                                           "run-state EndAutoBattleState QuadrelState\n"
                                                           "frames 1\n"
                                                           "print-run\n"
                                                           "run-state QuadrelState QuadrelRewardsState\n"
                                                           "frames 1\n"
                                                           "print-run\n"
                                                           "run-state QuadrelRewardsState CharacterRunState\n"
                                                           "frames 1\n" +
                                                           IntoBattle +
                                                           "run-state AutoBattleState LoseGameState\n"
                                                           "seconds 1\n"
                                                           "print-ui\n"
                                                           "seconds 3\n"
                                                           "tap UILoseGame/OpenCurrentPerksPanelButton\n"
                                                           "seconds 1\n"
                                                           "print-ui\n"
                                                           "quit\n"),
                           "--scene GameplayScene");
    EXPECT_NE(next.find("run CharacterRunState level=1 battles=0/6 "), std::string::npos) << next;
    const auto board = After(next, "run QuadrelState level=1 ");
    // Cutting at the line end keeps the check on this one print; the next print shows another
    // camera and must not answer for it.
    EXPECT_NE(board.substr(0, board.find('\n')).find(" camera=QuadrelCamera "), std::string::npos) << next;
    const auto rewards = After(board, "run QuadrelRewardsState level=1 ");
    // Leaving the board for its rewards must already turn the view back, before the character runs
    // on.
    EXPECT_NE(rewards.substr(0, rewards.find('\n')).find(" camera=AutoBattleCamera "), std::string::npos) << next;
    // The window counts chapters from one and the run counts levels from zero, so level=1 reads as
    // Chapter 2.
    EXPECT_NE(next.find("UILoseGame/Frame/ChapterNumberText \"Chapter 2\"\n"), std::string::npos) << next;
    // The end window's perks button lists the run's perks.
    EXPECT_NE(next.find("\n  CurrentPerksWindow\n"), std::string::npos) << next;
}

// A pair the run does not have stops the script with an error naming it.
TEST(RunFlowRun, ARunStatePairOutsideTheTwelveStopsTheScript) {
    TempDir dir("run-flow-bad-pair");
    // Calls RunGame directly because Play expects a clean exit, and this script has to fail.
    const auto result = RunGame("--data-dir '" + (dir.Path() / "data").string() + "' --script '" +
                                dir.WriteScript("bad.txt", "seconds 1\nrun-state WinGameState LoseGameState\nprint-run\nquit\n") +
                                "'");
    EXPECT_NE(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("run-state: the run has no change from WinGameState to LoseGameState"), std::string::npos)
        << result.Output;
    // A new save's print-run would show this state, so its absence proves that the commands after
    // the refused one did not run.
    EXPECT_EQ(result.Output.find("run ShowIntroductionState"), std::string::npos) << result.Output;
}

} // namespace

// The run's window from the outside: its buttons move the run on, the counter names the battle,
// the battle panel leaves for the board and returns, the level bar and the pause button.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// What follows the marker, or nothing when it is absent.
std::string After(const std::string& output, const std::string& marker) {
    // A missing marker and a marker that ends the output both give an empty string, and Before of
    // an empty string is empty too. A search for something that must be absent passes on such an
    // empty cut, so the tests below that look for absence first assert that their cut is not
    // empty.
    const auto at = output.find(marker);
    return at == std::string::npos ? std::string() : output.substr(at + marker.size());
}
// Up to the next marker (the whole text without one).
std::string Before(const std::string& output, const std::string& marker) { return output.substr(0, output.find(marker)); }

// Plain substring search, case and spaces included. Callers put a newline and the indent in front
// of a name, and often a newline after it, to match a whole printed line instead of part of a
// longer one.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Two launches share one data directory. The second plays a whole round in one script and prints
// its state at each stop; the checks then cut the output at the printed run lines, so each group
// of checks sees only the window as it stood in that state.
TEST(RunHudRun, TheWindowsButtonsMoveTheRunFromBattleToBoardAndBackAndThePauseButtonPauses) {
    TempDir dir("run-hud");
    // The leading space lets other flags stand before or after this one. Both launches get the
    // same directory, so the second starts from the save the first one left.
    const auto data = " --data-dir '" + (dir.Path() / "data").string() + "'";
    // The first launch opens the window; the second plays past the introduction of the first.
    const auto first = RunGame(data + " --script '" + dir.WriteScript("first.txt", "seconds 1\nprint-ui\nquit\n") + "'");
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    // The newline right after the name matters: the line of a child, such as CoreGame/PauseButton,
    // can't satisfy this check, only the line of CoreGame itself.
    EXPECT_TRUE(Has(first.Output, "\n  CoreGame\n")) << first.Output;
    EXPECT_TRUE(Has(first.Output, "\n  CoreGame/PauseButton [button]")) << first.Output;
    EXPECT_TRUE(Has(first.Output, "\n  AutoBattleInfoPanel\n")) << first.Output;
    // Here the name stands without newline or indent, so the button fails the test wherever and in
    // whatever form it is printed.
    EXPECT_FALSE(Has(first.Output, "CoreGame/StartBattleButton")) << first.Output;

    // Each run-state line names the state the run is in and the state to enter, so the pairs must
    // follow the order of the run. The steps from StartAutoBattleState to AutoBattleState, from
    // EndAutoBattleState to QuadrelState and from there to QuadrelRewardsState are left to the
    // taps, as these are what is tested. Each print-run comes before the other prints of its stop,
    // because the cuts below start at the run line.
    const auto script = dir.WriteScript("play.txt", "frames 1\n"
                                                    "run-state CharacterRunState EnemyRunState\n"
                                                    "frames 1\n"
                                                    "run-state EnemyRunState StartAutoBattleState\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "tap CoreGame/StartBattleButton\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "print-save\n"
                                                    "run-state AutoBattleState EndAutoBattleState\n"
                                                    "frames 2\n"
                                                    "tap CoreGame/EndBattleButton\n"
                                                    "seconds 1\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "tap CoreGame/EndQuadrelButton\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "run-state QuadrelRewardsState CharacterRunState\n"
                                                    "seconds 1\n"
                                                    "give-exp 4\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "tap CoreGame/PauseButton\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "tap LevelPauseWindow/ExitButton\n"
                                                    "seconds 1\n"
                                                    "print-run\n"
                                                    "quit\n");
    // This launch names its scene, so the script's first frames already belong to the run.
    const auto result = RunGame(data + " --scene GameplayScene --script '" + script + "'");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const auto& output = result.Output;

    // The cut goes from the print before the first tap to the print after it. The end marker can't
    // match too early inside "run StartAutoBattleState ", because there "run " is followed by
    // "Start", not by "Auto".
    const auto waiting = Before(After(output, "run StartAutoBattleState "), "run AutoBattleState ");
    EXPECT_TRUE(Has(waiting, "\n  CoreGame/StartBattleButton [button]")) << output;
    EXPECT_TRUE(Has(waiting, "\n  CoreGame/StartBattleButton/TutorialHand <tutorial_hand>\n")) << output;
    // The counter starts from one while the run line counts from zero: the same run that shows
    // "1/5" here still prints battles=0/5 at the end of the script.
    EXPECT_TRUE(Has(waiting, "\n  CoreGame/BattleCounter \"Battle: 1/5\"\n")) << output;

    const auto fighting = Before(After(output, "run AutoBattleState "), "run QuadrelState ");
    // Without this stop a run that never reached the battle would give an empty cut, and the check
    // that the start button is gone would pass for nothing.
    ASSERT_FALSE(fighting.empty()) << output;
    EXPECT_FALSE(Has(fighting, "CoreGame/StartBattleButton")) << output;
    // The text comes from print-save, which the script calls only after the tap on the start
    // button.
    EXPECT_TRUE(Has(fighting, "\"WasFirstStartAutoBattleButtonClicked\":true")) << output;

    // On the board (no figures, no blocks) the end-board button stands; the battle panel has faded
    // out.
    const auto board = Before(After(output, "run QuadrelState "), "run QuadrelRewardsState ");
    // Three of the checks below look for something absent and would hold on an empty cut, so the
    // run must have reached the board first.
    ASSERT_FALSE(board.empty()) << output;
    // The spaces on both sides make this match the whole camera field of the run line, not a
    // longer name that starts the same way.
    EXPECT_TRUE(Has(board, " camera=QuadrelCamera ")) << output;
    EXPECT_TRUE(Has(board, "\n  CoreGame/EndQuadrelButton [button]")) << output;
    EXPECT_FALSE(Has(board, "CoreGame/EndBattleButton")) << output;
    EXPECT_FALSE(Has(board, "CoreGame/BattleCounter")) << output;
    // The panel stays in the printed tree while it can't be seen, so its alpha is checked, not its
    // absence. The script waits a second after the tap for the fade to finish; back in the run the
    // same line has no alpha at all.
    EXPECT_TRUE(Has(board, "\n  AutoBattleInfoPanel alpha=0\n")) << output;

    // Back in the run-in with 4 of the 8 experience the first level asks: the bar is half full at lvl.1.
    const auto back = Before(After(output, "run CharacterRunState "), " paused=1");
    // The script prints CharacterRunState for the first time after the board, so the first match
    // is the right one. The cut ends inside the run line printed after the tap on the pause
    // button, so the window in it is the one from before the pause.
    ASSERT_FALSE(back.empty()) << output;
    // Only give-exp 4 may have added experience by now. Had the battle or the board given some as
    // well, the line would not read 4/8.
    EXPECT_TRUE(Has(back, " exp=4/8 ")) << output;
    EXPECT_TRUE(Has(back, "\n  AutoBattleInfoPanel/Frame/PlayerLevelBar/Text \"lvl.1\"\n")) << output;
    // The fill is the experience held over the experience asked: 4 / 8 = 0.5.
    EXPECT_TRUE(Has(back, "\n  AutoBattleInfoPanel/Frame/PlayerLevelBar/Fill <panel> fill=0.5\n")) << output;
    EXPECT_TRUE(Has(back, "\n  AutoBattleInfoPanel\n")) << output;
    // The script leaves QuadrelRewardsState by run-state and waits a second, so the board's button
    // has had time to go.
    EXPECT_FALSE(Has(back, "CoreGame/EndQuadrelButton")) << output;

    // The pause button pauses; the pause window's exit resumes.
    EXPECT_TRUE(Has(output, "run CharacterRunState level=0 battles=0/5 runLevel=1 exp=4/8 pending=0 blocks=0 bombs=0 rockets=0 "
                            "camera=AutoBattleCamera music=battle paused=1\n"))
        << output;
    // The earlier run lines end in paused=0 as well, so the search must start after the paused
    // one. What remains then is the line printed after the tap on the exit button.
    EXPECT_TRUE(Has(After(output, " paused=1\n"), " paused=0\n")) << output;
}

} // namespace

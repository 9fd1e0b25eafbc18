// Two boards of a run as a player plays them, from a record whose introduction and first placement
// are done: the first battle won drops a bomb; the board opens with four bonuses; an idle player is
// shown where a figure fits and placing it there ends the hint; a cleared row pays, and so do the
// bonuses it uncovers, which are replaced; a bomb let go beside the grid comes back, over it clears
// its 3 x 3 while the board rests; the end-board button hands out two level-ups one window at a
// time; after the next battle a rocket clears its row and its column.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The text of one print-board: from its first line to the one before the next command's output.
std::string BoardAt(const std::string& output, std::size_t at) {
    const auto start = output.find("board 8x8 ", at);
    if (start == std::string::npos) return {};
    std::istringstream in(output.substr(start));
    std::string board;
    std::string line;
    std::getline(in, line);
    board = line + "\n";
    for (; std::getline(in, line);) {
        if (!(line.starts_with("row ") || line.starts_with("lines ") || line.starts_with("slot ") ||
              line.starts_with("bonus ") || line.starts_with("hint "))) {
            break;
        }
        board += line + "\n";
    }
    return board;
}

TEST(BoardPhaseRun, TwoBoardsWithHintsLineClearsBonusesABombLevelUpsAndARocket) {
    TempDir dir("board-phase");
    const auto data = (dir.Path() / "data").string();
    const auto done = dir.WriteScript("done.json", R"([{"$type": "CompleteTutorial"}])");
    const auto first = RunGame("--data-dir '" + data + "' --script '" + dir.WriteScript("first.txt", "seconds 1\ngrant " + done + "\nquit\n") + "'");
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    const auto rocket = dir.WriteScript("rocket.json", R"([{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Rocket", "Count": 1}]}])");
    const std::string script = "seconds 8\ntap CoreGame/StartBattleButton\nwait-battle 300\nseconds 2\nprint-run\n"
                               "tap CoreGame/EndBattleButton\nseconds 3\nprint-board\n"
                               // Idle: the hint; the hinted place taken.
                               "seconds 6\nprint-board\nplace 0 0 0\nprint-board\n"
                               // Row 0 filled up and cleared, its two bonuses paid and replaced.
                               "place 1 0 3\nplace 2 0 6\nseconds 2\nprint-inventory\nplace 1 0 7\nseconds 1\n"
                               "print-board\nprint-inventory\n"
                               // The bomb: beside the grid, then over it.
                               "special bomb 3 -3\nprint-board\nspecial bomb 3 4\nprint-board\nseconds 1\nprint-board\n"
                               // The last figures, levels to hand out and the end of the board.
                               "place 0 5 0\nplace 2 3 7\ngive-exp 14\nseconds 2\nprint-run\nprint-ui\n"
                               "tap CoreGame/EndQuadrelButton\nseconds 3\nprint-run\n"
                               "tap UILevelUp/PerksPanel/Cell0\nframes 1\ntap UILevelUp/PerksPanel/OkButton\nseconds 3\nprint-run\n"
                               "tap UILevelUp/PerksPanel/Cell0\nframes 1\ntap UILevelUp/PerksPanel/OkButton\nseconds 4\nprint-run\n"
                               // The next battle and the second board's rocket.
                               "seconds 6\ntap CoreGame/StartBattleButton\nwait-battle 300\nseconds 2\n"
                               "tap CoreGame/EndBattleButton\nseconds 3\ngrant " +
                               rocket + "\nseconds 1\nspecial rocket 2 5\nprint-board\nseconds 1\nprint-board\nquit\n";
    const auto run = RunGame("--seed 1 --data-dir '" + data + "' --scene GameplayScene --script '" +
                             dir.WriteScript("board.txt", script) + "'");
    const auto& out = run.Output;
    ASSERT_EQ(run.ExitCode, 0) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;

    std::size_t at = 0;
    const auto next = [&](const std::string& text) {
        const auto found = out.find(text, at);
        if (found == std::string::npos) return false;
        at = found + text.size();
        return true;
    };
    ASSERT_TRUE(next("battle won\n")) << out;
    ASSERT_TRUE(next(" bombs=1 rockets=0 ")) << "the first battle drops a bomb: " << out;

    auto board = BoardAt(out, at);
    EXPECT_EQ(Count(board, "\nbonus "), 4U) << board;
    EXPECT_NE(board.find(" bombs=1 rockets=0 busy=no\n"), std::string::npos) << board;
    EXPECT_NE(board.find("hint none\n"), std::string::npos) << "no hint before the player idles: " << board;
    ASSERT_TRUE(next("hint none\n"));
    ASSERT_TRUE(next("hint 0 0 0\n")) << "6 s idle: the first figure at the top-left: " << out;
    ASSERT_TRUE(next("place: placed\n"));
    EXPECT_NE(BoardAt(out, at).find("hint none\n"), std::string::npos) << "placing it ends the hint";

    // The cleared row pays its experience at once and the two bonuses on it a moment later.
    ASSERT_TRUE(next("item soft "));
    const int softBefore = std::stoi(out.substr(at));
    board = BoardAt(out, at);
    EXPECT_NE(board.find("row 0 ........\n"), std::string::npos) << board;
    EXPECT_NE(board.find(" level=2 "), std::string::npos) << "the row's experience made a level: " << board;
    EXPECT_EQ(board.find("bonus 0 1\n"), std::string::npos) << board;
    EXPECT_EQ(board.find("bonus 0 3\n"), std::string::npos) << board;
    EXPECT_EQ(Count(board, "\nbonus "), 4U) << "the paid bonuses are replaced: " << board;
    ASSERT_TRUE(next("item soft "));
    EXPECT_GT(std::stoi(out.substr(at)), softBefore) << "a coin bonus paid";

    ASSERT_TRUE(next("special: returned\n")) << out;
    EXPECT_NE(BoardAt(out, at).find(" bombs=1 "), std::string::npos) << "refunded";
    ASSERT_TRUE(next("special: placed\n")) << out;
    board = BoardAt(out, at);
    EXPECT_NE(board.find(" bombs=0 rockets=0 busy=yes\n"), std::string::npos) << board;
    for (const char* row : {"row 2 ......#.\n", "row 3 ........\n", "row 4 ........\n"}) {
        EXPECT_NE(board.find(row), std::string::npos) << row << board;
    }
    ASSERT_TRUE(next(" busy=yes\n"));
    EXPECT_NE(BoardAt(out, at).find(" busy=no\n"), std::string::npos) << "the rest is over within 1 s";

    ASSERT_TRUE(next("run QuadrelState ")) << out;
    ASSERT_TRUE(next(" pending=2 ")) << out;
    ASSERT_TRUE(next("CoreGame/EndQuadrelButton [button]")) << out;
    ASSERT_TRUE(next("run QuadrelRewardsState ")) << out;
    ASSERT_TRUE(next(" pending=2 ")) << "the first window waits for its choice: " << out;
    ASSERT_TRUE(next("run QuadrelRewardsState ")) << out;
    ASSERT_TRUE(next(" pending=1 ")) << "then the second: " << out;
    ASSERT_TRUE(next("run CharacterRunState ")) << out;
    ASSERT_TRUE(next(" pending=0 ")) << out;

    ASSERT_TRUE(next("battle won\n")) << out;
    ASSERT_TRUE(next("special: placed\n")) << out;
    board = BoardAt(out, at);
    EXPECT_NE(board.find(" rockets=0 busy=yes\n"), std::string::npos) << board;
    EXPECT_NE(board.find("row 2 ........\n"), std::string::npos) << "the rocket's row: " << board;
    for (int r = 0; r < 8; ++r) {
        const auto line = board.find("row " + std::to_string(r) + " ");
        ASSERT_NE(line, std::string::npos) << board;
        EXPECT_EQ(board[line + 6 + 5], '.') << "the rocket's column, row " << r << ": " << board;
    }
}

} // namespace

// The board from the outside: a new save's first board, then the board after the first placement.
#include "e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

const std::string IntoBoard = "seconds 1\n"
                              "run-state ShowIntroductionState CharacterRunState\n"
                              "seconds 1\n"
                              "run-state CharacterRunState EnemyRunState\nframes 1\n"
                              "run-state EnemyRunState StartAutoBattleState\nframes 1\n"
                              "run-state StartAutoBattleState AutoBattleState\nframes 1\n"
                              "run-state AutoBattleState EndAutoBattleState\nframes 1\n";

TEST(QuadrelRun, TheFirstBoardsFigureFillsTheTutorialGapAndEmptiesTwoRows) {
    TempDir dir("quadrel-first");
    const auto blocks = dir.WriteScript("blocks.json", R"([{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Block", "Count": 5}]}])");
    const auto script = dir.WriteScript(
        "play.txt", IntoBoard + "grant " + blocks + "\nrun-state EndAutoBattleState QuadrelState\nseconds 1\nprint-board\n" +
                        "place 1 0 7\nplace 1 3 3\nframes 1\nprint-board\ndown 10 10\ndrag 1 2 2\n");
    const auto result = RunGame("--data-dir " + dir.Path().string() + " --script " + script);
    const auto& out = result.Output;
    EXPECT_NE(out.find("board 8x8 state=QuadrelState blocks=4 exp=0"), std::string::npos) << out;
    EXPECT_NE(out.find("row 3 ###..###\nrow 4 ###..###"), std::string::npos) << out;
    EXPECT_NE(out.find("slot 0 empty\nslot 1 ready 0,0 0,1 1,0 1,1\nslot 2 empty"), std::string::npos) << out;
    EXPECT_NE(out.find("place: returned"), std::string::npos) << "past the edge: " << out;
    EXPECT_NE(out.find("row 3 ........\nrow 4 ........"), std::string::npos) << out;
    EXPECT_NE(out.find("exp=1"), std::string::npos) << out;
    // A finger still down stops the script.
    EXPECT_NE(out.find("drag: the finger is down already"), std::string::npos) << out;
}

} // namespace

// The board from the outside: a new save's first board, then a board after the first placement,
// played with bars of four only so every placement is known in advance.
#include "e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The stream closes on return, so SetUp may write to the path it has just read. A missing or
// broken file makes the parse throw, which fails the test before any launch.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Each request names the state it leaves and the one it enters, and the frame after it lets the
// change happen before the next request relies on it. The chain must begin in CharacterRunState.
// It stops one step before the board so that a test can grant blocks first: the slots are filled
// from them on entry.
const std::string IntoEndOfBattle = "run-state CharacterRunState EnemyRunState\nframes 1\n"
                                    "run-state EnemyRunState StartAutoBattleState\nframes 1\n"
                                    "run-state StartAutoBattleState AutoBattleState\nframes 1\n"
                                    "run-state AutoBattleState EndAutoBattleState\nframes 1\n";

struct QuadrelRunTest : testing::Test {
    // Must stay above resources, whose initializer reads this directory; members are initialized
    // in the order they are declared.
    TempDir dir{"quadrel-run"};
    std::filesystem::path resources = dir.Path() / "resources";

    void SetUp() override {
        std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
        auto config = ReadJson(resources / "Quadrels" / "QuadrelConfig.json");
        // With one prefab to draw from, every drawn slot holds the same bar, one row high and four
        // columns wide, whatever the draw gives.
        config["FigurePrefabs"] = nlohmann::json::array({"Quadrels/Figures/Bar4H"});
        // The board's own lines and refills: no bonus pays into the counts.
        config["MaxBonusCount"] = 0;
        std::ofstream(resources / "Quadrels" / "QuadrelConfig.json") << config.dump(2);
    }

    // Later launches open the lobby: the run's scene is asked for by name.
    e2e::RunResult Play(const std::string& name, const std::string& text, const std::string& scene = "") {
        // Both launches use the same data directory, so the second one continues from the save of
        // the first. An empty scene leaves the option out and lets the game choose where to start.
        return RunGame((scene.empty() ? "" : "--scene " + scene + " ") + "--data-dir '" + (dir.Path() / "data").string() + "' --resources '" + resources.string() +
                       "' --script '" + dir.WriteScript(name, text) + "'");
    }
};

// Two launches on one save: the first plays the prepared tutorial board and completes the tutorial
// at its end, the second gets an ordinary empty board with three bars.
TEST_F(QuadrelRunTest, TheFirstBoardsSquareEmptiesTwoRowsThenFullSlotsPlayLinesAndRefill) {
    const auto blocks = dir.WriteScript("blocks.json", R"([{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Block", "Count": 10}]}])");
    const auto done = dir.WriteScript("done.json", R"([{"$type": "CompleteTutorial"}])");
    // The arguments of place are slot, row and column. The square in slot 1 at column 7 would need
    // column 8 of a board that ends at 7, so it comes back. At (3, 3) it fills the gap in columns
    // 3 and 4 of rows 3 and 4, and both full rows empty.
    const auto first = Play("first.txt", "seconds 1\nrun-state ShowIntroductionState CharacterRunState\nseconds 1\n" +
                                             IntoEndOfBattle + "grant " + blocks +
                                             "\nrun-state EndAutoBattleState QuadrelState\nseconds 1\nprint-board\n"
                                             "place 1 0 7\nplace 1 3 3\nprint-board\ngrant " + done + "\nquit\n");
    const auto& out = first.Output;
    EXPECT_EQ(first.ExitCode, 0) << out;
    EXPECT_NE(out.find("board 8x8 state=QuadrelState blocks=9 exp=0 level=1"), std::string::npos) << out;
    EXPECT_NE(out.find("row 3 ###..###\nrow 4 ###..###"), std::string::npos) << out;
    EXPECT_NE(out.find("slot 0 empty\nslot 1 ready 0,0 0,1 1,0 1,1\nslot 2 empty"), std::string::npos) << out;
    EXPECT_NE(out.find("place: returned\n"), std::string::npos) << "past the edge: " << out;
    EXPECT_NE(out.find("place: placed\n"), std::string::npos) << out;
    EXPECT_NE(out.find("row 3 ........\nrow 4 ........"), std::string::npos) << out;

    // The first bar takes columns 0 to 3 of row 0. The second is tried at column 2, over filled
    // cells, then at 5, where it would reach column 8, and fits at 4 to 7. The last two commands
    // provoke an error on purpose, after everything to be checked has been printed.
    const auto next = Play("next.txt", "seconds 1\n" + IntoEndOfBattle + "grant " + blocks +
                                           "\nrun-state EndAutoBattleState QuadrelState\nseconds 1\nprint-board\n"
                                           "place 0 0 0\nplace 1 0 2\nplace 1 0 5\nplace 1 0 4\nseconds 1\nprint-board\n"
                                           "down 10 10\ndrag 2 5 0\n",
                             "GameplayScene");
    const auto& played = next.Output;
    EXPECT_EQ(next.ExitCode, 1) << "a finger already down stops the script: " << played;
    EXPECT_NE(played.find("drag: the finger is down already"), std::string::npos) << played;
    // Ten blocks were granted and three slots filled at one block each, so 7 are left; what the
    // first launch had left is not added.
    EXPECT_NE(played.find("board 8x8 state=QuadrelState blocks=7 exp=0"), std::string::npos) << played;
    EXPECT_NE(played.find("row 0 ........\nrow 1 ........\nrow 2 ........\nrow 3 ........\nrow 4 ........"),
              std::string::npos)
        << "no tutorial cells once the first placement is done: " << played;
    EXPECT_NE(played.find("slot 0 ready 0,0 0,1 0,2 0,3\nslot 1 ready 0,0 0,1 0,2 0,3\nslot 2 ready 0,0 0,1 0,2 0,3"),
              std::string::npos)
        << played;
    // Placed at (0, 0); over filled cells and past the edge back; at (0, 4) row 0 is full and empties.
    std::size_t placed = 0;
    for (const char* result : {"place: placed\n", "place: returned\n", "place: returned\n", "place: placed\n"}) {
        placed = played.find(result, placed);
        ASSERT_NE(placed, std::string::npos) << result << played;
        ++placed;
    }
    // Searching from behind the last placement finds the second print of the board. Refilling two
    // slots takes the blocks from 7 to 5, and 5 experience stays below the 8 that level 2 asks
    // for, so it is still shown unspent.
    const auto after = played.find("board 8x8", placed);
    ASSERT_NE(after, std::string::npos) << played;
    // Two placements pay 1 each and the cleared row its line experience, 3.
    EXPECT_NE(played.find("blocks=5 exp=5", after), std::string::npos) << "both freed slots refilled: " << played;
    EXPECT_NE(played.find("row 0 ........", after), std::string::npos) << played;
    EXPECT_NE(played.find("slot 0 ready 0,0 0,1 0,2 0,3\nslot 1 ready", after), std::string::npos) << played;
}

} // namespace

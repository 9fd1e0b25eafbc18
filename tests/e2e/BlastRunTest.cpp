// Bombs and rockets from the outside: a board after the first placement, played with bars of four
// only, where the panel's buttons are pressed and their figures dragged by a real finger.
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

// Each command names the state being left and the one being entered, so its second name has to be
// the first name of the next. The chain ends in EndAutoBattleState, where the test grants its
// items before taking the last step to QuadrelState.
const std::string IntoEndOfBattle = "run-state CharacterRunState EnemyRunState\nframes 1\n"
                                    "run-state EnemyRunState StartAutoBattleState\nframes 1\n"
                                    "run-state StartAutoBattleState AutoBattleState\nframes 1\n"
                                    "run-state AutoBattleState EndAutoBattleState\nframes 1\n";

struct SpecialFigureRunTest : testing::Test {
    TempDir dir{"special-figure-run"};
    // Built from dir, so it must stay declared after it.
    std::filesystem::path resources = dir.Path() / "resources";

    void SetUp() override {
        std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
        const auto file = resources / "Quadrels" / "QuadrelConfig.json";
        std::ifstream in(file);
        auto config = nlohmann::json::parse(in);
        in.close();
        // With a single prefab to draw from, slot 0 holds the four-cell bar whatever the draw, so
        // no seed is needed.
        config["FigurePrefabs"] = nlohmann::json::array({"Quadrels/Figures/Bar4H"});
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a game starts.
        std::ofstream(file) << config.dump(2);
    }
    // Runs of one test share the data folder, so a later run continues from the record an earlier
    // one saved. An empty scene leaves the flag out and lets the game choose where to start.
    e2e::RunResult Play(const std::string& name, const std::string& text, const std::string& scene = "") {
        return RunGame((scene.empty() ? "" : "--scene " + scene + " ") + "--data-dir '" + (dir.Path() / "data").string() +
                       "' --resources '" + resources.string() + "' --script '" + dir.WriteScript(name, text) + "'");
    }
};

// In order: "special" results, and the board's first line and row 0 after some of them.
TEST_F(SpecialFigureRunTest, BombsAndRocketsClearTheirCellsComeBackBesideTheGridOrUnderALockAndPulseWhenNoneIsLeft) {
    const auto done = dir.WriteScript("done.json", R"([{"$type": "CompleteTutorial"}])");
    const auto first = Play("first.txt", "seconds 1\nrun-state ShowIntroductionState CharacterRunState\nseconds 1\ngrant " +
                                             done + "\nquit\n");
    // The second run builds on this record, so there is no point in going on without it.
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    // Bombs go 2, 2 (refunded), 1, 1 (refunded), 0, and the last request then finds none; the one
    // rocket is spent in between.
    const auto items = dir.WriteScript("items.json", R"([{"$type": "GiveItems", "ItemDatas": [
        {"Config": "Items/Block", "Count": 10}, {"Config": "Items/Bomb", "Count": 2}, {"Config": "Items/Rocket", "Count": 1}]}])");
    const auto played = Play("board.txt",
                             "seconds 1\n" + IntoEndOfBattle + "grant " + items +
                                 "\nrun-state EndAutoBattleState QuadrelState\nseconds 1\n"
                                 "place 0 0 0\nprint-board\n"
                                 "special bomb 3 -3\n"   // beside the grid: back, refunded
                                 "special bomb 0 1\n"    // clears (0, 0) to (0, 2) of the bar
                                 "print-board\n"
                                 "special bomb 5 5\n"    // under the collector's lock: back at once
                                 "seconds 1\nprint-board\n"
                                 "special rocket 0 3\n"  // its row and column
                                 "seconds 1\nspecial bomb 7 7\n"  // over empty cells: placed all the same
                                 "seconds 1\nspecial bomb 3 3\n"  // none left
                                 "print-board\nquit\n",
                             "GameplayScene");
    const auto& out = played.Output;
    ASSERT_EQ(played.ExitCode, 0) << out;
    std::size_t at = 0;
    // Searches from the end of the previous match, so the checks below must follow the order of
    // the script. Text in between is skipped: a match proves order, not adjacency.
    const auto next = [&out, &at](const std::string& text) {
        at = out.find(text, at);
        EXPECT_NE(at, std::string::npos) << text << "\n" << out;
        if (at == std::string::npos) return false;
        at += text.size();
        return true;
    };
    ASSERT_TRUE(next("place: placed\n"));
    ASSERT_TRUE(next(" bombs=2 rockets=1 busy=no\nrow 0 ####....\n"));
    ASSERT_TRUE(next("special: returned\n"));
    ASSERT_TRUE(next("special: placed\n"));
    // The 3 x 3 around (0, 1) is cut off by the top edge and covers columns 0 to 2, so only the
    // bar's cell in column 3 stays. No time has passed since the bomb, hence busy=yes.
    ASSERT_TRUE(next(" bombs=1 rockets=1 busy=yes\nrow 0 ...#....\nrow 1 ........\n"));
    ASSERT_TRUE(next("special: returned\n"));
    ASSERT_TRUE(next(" bombs=1 rockets=1 busy=no\nrow 0 ...#....\n"));
    ASSERT_TRUE(next("special: placed\n"));
    ASSERT_TRUE(next("special: placed\n"));
    ASSERT_TRUE(next("special: none\n"));
    // The rocket at (0, 3) took the bar's last cell.
    ASSERT_TRUE(next(" bombs=0 rockets=0 busy=no\nrow 0 ........\n"));
}

} // namespace

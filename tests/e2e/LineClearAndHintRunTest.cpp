// A hesitating player on the board is shown where a bar fits; placing it ends the hint, and a row
// it completes pays its line experience while input rests.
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

const std::string IntoEndOfBattle = "run-state CharacterRunState EnemyRunState\nframes 1\n"
                                    "run-state EnemyRunState StartAutoBattleState\nframes 1\n"
                                    "run-state StartAutoBattleState AutoBattleState\nframes 1\n"
                                    "run-state AutoBattleState EndAutoBattleState\nframes 1\n";

TEST(LineClearAndHintRunTest, AnIdleBoardShowsAHintPlacingEndsItAndAClearedRowPays) {
    TempDir dir{"line-hint-run"};
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    const auto file = resources / "Quadrels" / "QuadrelConfig.json";
    std::ifstream in(file);
    auto config = nlohmann::json::parse(in);
    in.close();
    config["FigurePrefabs"] = nlohmann::json::array({"Quadrels/Figures/Bar4H"});
    // The row's own pay: no bonus pays into it.
    config["MaxBonusCount"] = 0;
    std::ofstream(file) << config.dump(2);
    const auto play = [&](const std::string& name, const std::string& text, const std::string& scene) {
        return RunGame((scene.empty() ? "" : "--scene " + scene + " ") + "--data-dir '" + (dir.Path() / "data").string() +
                       "' --resources '" + resources.string() + "' --script '" + dir.WriteScript(name, text) + "'");
    };
    const auto blocks = dir.WriteScript("blocks.json", R"([{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Block", "Count": 10}]}])");
    const auto done = dir.WriteScript("done.json", R"([{"$type": "CompleteTutorial"}])");
    const auto first = play("first.txt", "seconds 1\ngrant " + done + "\nquit\n", "");
    ASSERT_EQ(first.ExitCode, 0) << first.Output;

    const auto run = play("run.txt", "seconds 1\n" + IntoEndOfBattle + "grant " + blocks +
                                         "\nrun-state EndAutoBattleState QuadrelState\nseconds 1\nprint-board\n"
                                         "seconds 6\nprint-board\nplace 0 0 0\nprint-board\n"
                                         "place 1 0 4\nprint-board\nseconds 1\nprint-board\nquit\n",
                          "GameplayScene");
    const auto& out = run.Output;
    ASSERT_EQ(run.ExitCode, 0) << out;
    // Idle: nothing yet; after the 3 s delay the first slot's bar in the first corner.
    std::size_t at = out.find("state=QuadrelState");
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("hint none\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("hint 0 0 0\n", at);
    ASSERT_NE(at, std::string::npos) << "the corner touches most edges: " << out;
    at = out.find("place: placed\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("hint none\n", at);
    ASSERT_NE(at, std::string::npos) << "the placement ends the hint: " << out;
    // The second bar fills row 0: two placements pay 1 each and the row its 3.
    at = out.find("place: placed\n", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = out.find("exp=5", at);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find("row 0 ........", at), std::string::npos) << out;
}

} // namespace

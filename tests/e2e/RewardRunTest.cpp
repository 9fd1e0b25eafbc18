/*
 * Runs the game with scripts that grant reward lists, then reads the printed windows, inventory
 * and save to see what the player was shown and what was paid. A launch on an empty data directory
 * plays a run, where choice windows appear; a second launch on the same directory opens the lobby,
 * where a granted list appears in the rewards window. The lobby tests therefore begin with a short
 * launch that just creates the save. The output is one long text, so the checks cut it at section
 * markers and follow the order in which the script printed.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// Calls with the same directory share its save, which is how a test gets from a first launch to a
// later one. The exit code is checked with EXPECT, so the output is still returned and the
// caller's own checks can add to the failure.
std::string Play(const TempDir& dir, const std::string& script) {
    const auto result = RunGame("--data-dir '" + (dir.Path() / "data").string() + "' --script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

// The ui section printed after the marker line.
std::string After(const std::string& output, const std::string& marker) {
    // The marker stays in the result, so a found marker gives a non-empty text and an empty one
    // means it was absent. To reach the next section with the same marker, a caller must first
    // step past this one with substr(1).
    const auto at = output.find(marker);
    return at == std::string::npos ? std::string() : output.substr(at);
}

// A first launch plays a run: its reward-choice windows offer and grant through the run's service.
TEST(RewardRun, TheRunsChoiceWindowsGrantTheHandPickedAndTheDrawnEntry) {
    TempDir dir("reward-run");
    // The two entries pay different items in different amounts, so the inventory alone tells which
    // one was granted.
    const auto manual = dir.WriteScript("manual.json", R"([{"$type": "SelectRewardManually", "SelectRewardDatas": [
        {"Title": "Coin pouch", "Icon": "coin", "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 5}]}]},
        {"Title": "Gem pouch", "Icon": "gem", "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Hard", "Count": 7}]}]}]}])");
    // A zero weight takes the first entry out of the draw, which makes the random reward
    // predictable. Its 50 coins would be visible in the inventory if it were drawn after all.
    const auto random = dir.WriteScript("random.json", R"([{"$type": "SelectRewardByRandom", "RewardWithWeightDatas": [
        {"Title": "Nothing", "Icon": "coin", "Weight": 0, "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 50}]}]},
        {"Title": "Blocks", "Icon": "block", "Weight": 1, "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Block", "Count": 4}]}]}]}])");
    // The pick takes two taps, one on the offered cell and one on the selected cell. After the
    // random grant the inventory is printed with no frame in between, so the blocks must be there
    // as soon as the grant command returns; the window gets its second afterwards.
    const auto script = dir.WriteScript("play.txt", "seconds 1\n"
                                                    "grant " + manual + "\n"
                                                    "seconds 1\n"
                                                    "print-ui\n"
                                                    "tap UISelectRewardManually/Cell1\n"
                                                    "tap UISelectRewardManually/SelectedCell\n"
                                                    "seconds 1\n"
                                                    "print-inventory\n"
                                                    "print-ui\n"
                                                    "grant " + random + "\n"
                                                    "print-inventory\n"
                                                    "seconds 1\n"
                                                    "print-ui\n"
                                                    "quit\n");
    const auto output = Play(dir, script);
    EXPECT_NE(output.find("  UISelectRewardManually/Cell0/Title \"Coin pouch\"\n"), std::string::npos) << output;
    EXPECT_NE(output.find("  UISelectRewardManually/Cell1/Title \"Gem pouch\"\n"), std::string::npos) << output;
    // Exactly the second entry's items, and the window is gone.
    const auto picked = After(output, "item hard 7\n");
    // The amount of hard currency identifies the second entry. The soft count must still be the
    // new save's 100, as the first entry would have made it 105.
    ASSERT_FALSE(picked.empty()) << output;
    EXPECT_NE(picked.find("item soft 100\n"), std::string::npos) << output;
    // The text is cut at the next ui section because the random grant further down does add
    // blocks; here they must not have appeared yet.
    EXPECT_EQ(picked.substr(0, picked.find("ui\n")).find("item block"), std::string::npos) << output;
    const auto afterPick = After(picked, "ui\n");
    // This section ends where the next inventory print begins, so the check covers just the
    // windows shown after the pick.
    EXPECT_EQ(afterPick.substr(0, afterPick.find("item ")).find("UISelectRewardManually"), std::string::npos) << output;
    // The draw is granted before any tap: only the entry with a positive weight can be drawn.
    const auto drawn = After(afterPick, "item block 4\n");
    ASSERT_FALSE(drawn.empty()) << output;
    // Still 100 coins: a draw of the entry with no weight would have made them 150.
    EXPECT_NE(drawn.find("item soft 100\n"), std::string::npos) << output;
    EXPECT_NE(drawn.find("  UISelectRewardByRandom/PossibleRewards/Cell1/Title \"Blocks\"\n"), std::string::npos) << output;
    // No tap was sent to this window, so its button must still be waiting although the reward is
    // already in the inventory.
    EXPECT_NE(drawn.find("  UISelectRewardByRandom/PossibleRewards/RandomButton [button]"), std::string::npos) << output;
}

// A later launch opens the lobby: a granted list shows in its rewards window as a chest does.
TEST(RewardRun, TheLobbyShowsAGrantedListInItsRewardsWindowAndCloseHidesIt) {
    TempDir dir("reward-lobby");
    const auto first = dir.WriteScript("first.txt", "seconds 1\nquit\n");
    Play(dir, first);
    // The condition is an Or whose first part is false, so the six blocks depend on the second
    // part, a count of ended runs that a save without any already meets. The list thus also shows
    // that one failing part does not fail the Or.
    const auto rewards = dir.WriteScript("lobby.json", R"([
        {"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 10}, {"Config": "Items/Hard", "Count": 3}]},
        {"$type": "GiveItemsByCondition", "ItemsByCondition": [{"Items": [{"Config": "Items/Block", "Count": 6}],
            "Condition": {"$type": "Condition_Or", "_conditions": [{"$type": "Condition_False"},
                                                                  {"$type": "EndCoreSessionCount", "Count": 0}]}}]},
        {"$type": "CompleteTutorial"}])");
    const auto script = dir.WriteScript("lobby.txt", "seconds 1\n"
                                                     "grant " + rewards + "\n"
                                                     "seconds 3\n"
                                                     "print-ui\n"
                                                     "tap RewardsWindow/RewardsPanel/Exit/CloseButton\n"
                                                     "seconds 1\n"
                                                     "print-ui\n"
                                                     "print-inventory\n"
                                                     "print-save\n"
                                                     "quit\n");
    const auto output = Play(dir, script);
    // The lobby serves every kind of the list, the tutorial stop included.
    EXPECT_EQ(output.find("cannot be granted here"), std::string::npos) << output;
    EXPECT_EQ(output.find("TutorialService"), std::string::npos) << output;
    const auto shown = After(output, "ui\n");
    // One cell is expected for each granted item, told apart by its amount. The 6 comes from the
    // conditional reward, which has to appear next to the plain ones.
    for (const char* cell : {"/Default/Text \"10\"\n", "/Default/Text \"3\"\n", "/Default/Text \"6\"\n"}) {
        EXPECT_NE(shown.find("  RewardsWindow/RewardsPanel/Cells/UIRewardCell" + std::string(cell)), std::string::npos)
            << output;
    }
    EXPECT_NE(shown.find("  RewardsWindow/RewardsPanel/Exit/CloseButton [button]"), std::string::npos) << output;
    // Dropping the first character breaks the leading marker, so the search lands on the ui
    // section printed after the close button was tapped.
    const auto closed = After(shown.substr(1), "ui\n");
    EXPECT_EQ(closed.substr(0, closed.find("item ")).find("RewardsWindow"), std::string::npos) << output;
    EXPECT_NE(closed.find("item block 6\n"), std::string::npos) << output;
    EXPECT_NE(closed.find("item hard 3\n"), std::string::npos) << output;
    EXPECT_NE(closed.find("item soft 110\n"), std::string::npos) << output;
    // CompleteTutorial has to set each of these flags in the record. The name is searched together
    // with its quotes and the value, so TalentsTabUnlocked cannot be matched by a longer key that
    // starts the same way.
    for (const char* flag : {"TalentsTabUnlocked", "TalentsTabUnlockAnimationEnded", "FirstBuyTalentTutorialCompleted",
                             "ShopTabUnlocked", "ShopTabUnlockAnimationEnded", "FirstOpenShopChestTutorialCompleted",
                             "EquipmentTabUnlocked", "EquipmentTabUnlockAnimationEnded", "FirstEquipTutorialCompleted",
                             "FirstPlaceFigureToFieldTutorialCompleted"}) {
        EXPECT_NE(closed.find("\"" + std::string(flag) + "\":true"), std::string::npos) << flag << "\n" << output;
    }
}

// Tapping a cell of the lobby's rewards window explains its item; the hint's close leaves the window.
TEST(RewardRun, ATappedRewardCellShowsItsItemsHintUntilTheHintIsClosed) {
    TempDir dir("reward-hint");
    Play(dir, dir.WriteScript("first.txt", "seconds 1\nquit\n"));
    // The soft currency comes first, and the hint expected below is the one for it: the tap path
    // names a cell without an index and has to reach this item's cell.
    const auto rewards = dir.WriteScript("coins.json", R"([
        {"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 10}, {"Config": "Items/Hard", "Count": 3}]}])");
    const auto script = dir.WriteScript("hint.txt", "seconds 1\n"
                                                    "grant " + rewards + "\n"
                                                    "seconds 3\n"
                                                    "tap RewardsWindow/RewardsPanel/Cells/UIRewardCell\n"
                                                    "seconds 1\n"
                                                    "print-ui\n"
                                                    "tap RewardHintPanel/CloseButton\n"
                                                    "seconds 1\n"
                                                    "print-ui\n"
                                                    "quit\n");
    const auto output = Play(dir, script);
    const auto hinted = After(output, "ui\n");
    EXPECT_NE(hinted.find("  RewardHintPanel/Hint/Title \"Coins\"\n"), std::string::npos) << output;
    EXPECT_NE(hinted.find("  RewardHintPanel/Hint/Description \"Spent on talents and equipment upgrades.\"\n"),
              std::string::npos)
        << output;
    const auto closed = After(hinted.substr(1), "ui\n");
    // Stops the test if the second print is missing, as an empty text would pass the absence check
    // that follows. No end cut is needed here, because the script prints nothing after this
    // section.
    ASSERT_FALSE(closed.empty()) << output;
    EXPECT_EQ(closed.find("RewardHintPanel"), std::string::npos) << output;
    EXPECT_NE(closed.find("  RewardsWindow/RewardsPanel/Exit/CloseButton [button]"), std::string::npos) << output;
}

} // namespace

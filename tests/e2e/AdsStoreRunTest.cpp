// Ads, the store and the cheat overlay as a player (or a developer in the editor) meets them.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// Counts matches that do not overlap, since the search goes on behind the whole match: "aaaa"
// holds "aa" twice. The part must not be empty, or the same position would be found without end.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// In the lobby the substitute windows answer; each run starts from a fresh record (100 soft).
TEST(AdsStoreRun, InTheLobbyTheSubstituteWindowsDecideAdsAndPurchases) {
    // Each case is one game run whose output is searched for texts that must and must not appear.
    // In the second case OK lifts soft from 100 to 101 and Cancel on the reopened window adds
    // nothing, so the inventory still reads 101 and the rewarded counter 1.
    const struct {
        const char* Name;
        const char* Script;
        std::vector<std::string> Present;
        // The third case forbids "item block": its first request, for block, is left unanswered,
        // and closing the interstitial pays the second request, for soft.
        std::vector<std::string> Absent;
    } cases[] = {
        {"a purchase confirmed in its window",
         "frames 5\nbuy gems_small\nframes 30\nprint-ui\ntap FakeBuyPurchaseWindow/Panel/BuyPurchaseButton\n"
         "frames 60\nprint-ui\nprint-inventory\nprint-save\n",
         {"FakeBuyPurchaseWindow/Panel/InGameId \"gems_small\"", "FakeBuyPurchaseWindow/Panel/LocalizedPriceString \"$0.99\"",
          "RewardsWindow/RewardsPanel/Cells/UIRewardCell/Default/Text \"100\"", "item hard 100\n",
          R"("PurchasesState":{"GeneralCompletePurchases":["gems_small"],"Payments":0.99,"IsWasPurchases":true})"},
         {}},
        {"OK grants, and the next request opens the rewarded window again",
         "frames 5\nshow-rewarded OpenShopChest soft\nframes 30\ntap FakeRewardedAdsWindow/OkButton\nframes 60\n"
         "show-rewarded OpenShopChest soft\nframes 30\nprint-ui\ntap FakeRewardedAdsWindow/CancelButton\nframes 60\n"
         "print-inventory\nprint-save\n",
         {"FakeRewardedAdsWindow/OkButton [button]", "item soft 101\n", R"("RewardedAdsCounter":1,)",
          R"("InterstitialAdsCounter":0,)"},
         {"FakeInterstitialAdsWindow"}},
        {"a request while the rewarded window is open stands in as an interstitial",
         "frames 5\nshow-rewarded OpenShopChest block\nframes 30\nshow-rewarded BuyEnergy soft\nframes 30\nprint-ui\n"
         "tap FakeInterstitialAdsWindow/CloseButton\nframes 60\nprint-inventory\nprint-save\n",
         {"FakeInterstitialAdsWindow/CloseButton [button]", "FakeRewardedAdsWindow/OkButton [button]", "item soft 101\n",
          R"("RewardedAdsCounter":1,)", R"("InterstitialAdsCounter":1,)"},
         {"item block"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // With one folder shared by the cases, a later run would go on from the record of an
        // earlier one and not from 100 soft.
        TempDir dir("ads-store-lobby");
        const auto script = dir.WriteScript("play.txt", c.Script);
        const auto run = RunGame("--scene LobbyScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        for (const auto& part : c.Present) EXPECT_NE(run.Output.find(part), std::string::npos) << part << "\n" << run.Output;
        for (const auto& part : c.Absent) EXPECT_EQ(run.Output.find(part), std::string::npos) << part << "\n" << run.Output;
        // The editor reports nothing.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics.jsonl"));
    }
}

TEST(AdsStoreRun, OnADeviceTheRunGrantsAPurchaseOnceAndAFallbackInterstitial) {
    TempDir dir("ads-store-device");
    // Rewarded ads are switched off before the script lets a frame pass, so the later
    // show-rewarded must take the interstitial path. The five seconds after it leave time for the
    // ad to end and pay.
    const auto script = dir.WriteScript("play.txt",
                                        "ads-ready rewarded off\nframes 3\nbuy gems_small\nframes 5\nprint-inventory\n"
                                        "seconds 2\nshow-rewarded OpenShopChest soft\nseconds 5\nprint-inventory\nprint-save\n");
    const auto run =
        RunGame("--device --scene GameplayScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The script prints the inventory after the purchase and again at the end. Two matches mean
    // 100 both times; a second grant in between would change the later line and leave one match.
    EXPECT_EQ(Count(run.Output, "item hard 100\n"), 2) << run.Output;
    EXPECT_NE(run.Output.find("item soft 101\n"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(R"("GeneralCompletePurchases":["gems_small"],"Payments":0.99)"), std::string::npos);
    EXPECT_NE(run.Output.find(R"("RewardedAdsCounter":1,)"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(R"("InterstitialAdsCounter":1,)"), std::string::npos) << run.Output;
    std::ifstream in(dir.Path() / "analytics.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    // If the file is absent the stream stays empty, the counts are 0 and the checks fail. The
    // closing quote in the searched text, such as {"event":"RewardShow", keeps longer names with
    // the same beginning from counting.
    for (const char* name : {"Inapp start", "Inapp success", "RV_tryshow", "RewardShow"}) {
        EXPECT_EQ(Count(events.str(), std::string(R"({"event":")") + name + "\""), 1) << name << "\n" << events.str();
    }
}

// With no rewarded ad to load the request plays the interstitial instead: the run is paused while it
// plays and goes on after, and the reward is granted once.
TEST(AdsStoreRun, OnADeviceTheRunPausesWhileAFallbackInterstitialPlays) {
    TempDir dir("ads-run-pause");
    const auto script = dir.WriteScript("play.txt",
                                        "ads-ready rewarded off\nseconds 2\nprint-run\nshow-rewarded OpenShopChest soft\n"
                                        "seconds 1\nprint-run\nseconds 5\nprint-run\nprint-inventory\nprint-save\n");
    const auto run =
        RunGame("--device --scene GameplayScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    std::vector<std::string> paused;
    const std::regex line(R"(\nrun [A-Za-z]+ .* paused=([01])\n)");
    for (auto it = std::sregex_iterator(run.Output.begin(), run.Output.end(), line); it != std::sregex_iterator(); ++it) {
        paused.push_back((*it)[1].str());
    }
    // The values belong to the three print-run commands in script order: before the request, one
    // second after it with the ad playing, and five seconds later when it is over.
    EXPECT_EQ(paused, (std::vector<std::string>{"0", "1", "0"})) << run.Output;
    EXPECT_EQ(Count(run.Output, "item soft 101\n"), 1) << run.Output;
    EXPECT_NE(run.Output.find(R"("RewardedAdsCounter":1,)"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(R"("InterstitialAdsCounter":1,)"), std::string::npos) << run.Output;
    std::ifstream in(dir.Path() / "analytics.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    for (const char* name : {"RV_tryshow", "RewardShow"}) {
        EXPECT_EQ(Count(events.str(), std::string(R"({"event":")") + name + "\""), 1) << name << "\n" << events.str();
    }
}

// The shipped tuning with periodic writes out of reach, so only the purchase itself can save.
std::filesystem::path ResourcesWithoutAutoSave(const TempDir& dir) {
    const auto copy = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, copy, std::filesystem::copy_options::recursive);
    std::ifstream in(copy / "GameSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    // The file is closed here because the same path is opened for writing below.
    in.close();
    const std::string patched =
        std::regex_replace(text.str(), std::regex(R"("AutoSavePeriod": *[0-9.]+)"), R"("AutoSavePeriod": 1000000)");
    // regex_replace gives the text back unchanged when nothing matches. Without this check a
    // renamed key would leave auto-save on, and the kill test could pass thanks to a periodic
    // write.
    EXPECT_NE(patched, text.str());
    std::ofstream(copy / "GameSettings.json") << patched;
    return copy;
}

TEST(AdsStoreRun, AProcessKilledASecondAfterABuyKeepsTheGrantAndTheRecord) {
    TempDir dir("ads-store-kill");
    const auto resources = ResourcesWithoutAutoSave(dir);
    // The huge wait at the end keeps the game alive until it is killed, so no write at a normal
    // exit can stand in for the purchase's own.
    const auto script = dir.WriteScript("buy.txt", "frames 3\nbuy gems_small\nframes 5\nprint-inventory\nseconds 1000000\n");
    const std::string data = dir.Path().string();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The test forks the game itself because it needs the process id for the kill and has to read
    // the output while the game is still running.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child sends both output streams into the pipe and becomes the game. If execl fails it
    // leaves through _exit, so it does not run on as a second copy of the test or flush buffers
    // inherited from the parent.
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(TB_GAME_EXE, TB_GAME_EXE, "--headless", "--device", "--scene", "GameplayScene", "--data-dir",
                data.c_str(), "--resources", resources.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string output;
    char buffer[4096];
    // The search covers all output gathered so far, because a line may arrive split over two
    // reads. The parent has closed its own write end, so read returns 0 once the game is gone and
    // the loop ends instead of blocking.
    while (output.find("item hard 100\n") == std::string::npos) {
        const auto read = ::read(fds[0], buffer, sizeof buffer);
        if (read <= 0) break;
        output.append(buffer, static_cast<std::size_t>(read));
    }
    // This second is the time the purchase has to reach the disk. SIGKILL cannot be caught, so the
    // game gets no chance to save on its way out.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(fds[0]);
    // The output is checked after the child has been killed and reaped, so a failure here leaves
    // no game process behind.
    ASSERT_NE(output.find("item hard 100\n"), std::string::npos) << output;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself\n" << output;

    // The second run uses the same data folder and buys nothing, so the 100 hard and the purchase
    // record must come from what the killed process had saved.
    const auto check = dir.WriteScript("check.txt", "print-inventory\nprint-save\n");
    const auto next = RunGame("--device --scene GameplayScene --data-dir '" + data + "' --resources '" +
                              resources.string() + "' --script '" + check + "'");
    ASSERT_EQ(next.ExitCode, 0) << next.Output;
    EXPECT_NE(next.Output.find("item hard 100\n"), std::string::npos) << next.Output;
    EXPECT_NE(next.Output.find(R"("GeneralCompletePurchases":["gems_small"],"Payments":0.99)"), std::string::npos)
        << next.Output;
}

TEST(AdsStoreRun, TwoTapsOfTheFirstCheatAddTwoThousandSoft) {
    TempDir dir("ads-store-cheats");
    const auto script = dir.WriteScript("play.txt",
                                        "frames 5\ntap CheatCanvas/ShowCheatButton\nframes 2\nprint-ui\n"
                                        "tap CheatCanvas/CheatUI/Cheats/Cheat0\ntap CheatCanvas/CheatUI/Cheats/Cheat0\n"
                                        "print-inventory\n");
    const auto run =
        RunGame("--cheats --scene LobbyScene --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("[message] Init CheatCanvas\n"), std::string::npos) << run.Output;
    for (const char* label : {"+1000 soft", "+100 hard", "+10 blocks", "Complete level", "Complete tutorial"}) {
        EXPECT_NE(run.Output.find(std::string("\"") + label + "\""), std::string::npos) << label << "\n" << run.Output;
    }
    // 100 soft at the start plus two taps of 1000 gives 2100.
    EXPECT_NE(run.Output.find("item soft 2100\n"), std::string::npos) << run.Output;

    // Without the flag there is no overlay.
    const auto plain = RunGame("--scene LobbyScene --data-dir '" + dir.Path().string() + "' --frames 3");
    // This run reuses the folder the cheat run has played in, so the overlay must depend on the
    // flag and not on anything saved.
    EXPECT_EQ(plain.Output.find("CheatCanvas"), std::string::npos) << plain.Output;
}

} // namespace

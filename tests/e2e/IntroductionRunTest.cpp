// The first run's introduction from the outside: it opens half a second into the run, types its
// text, and its close button lets the run begin; later runs start without it.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The quotes belong to the text searched for, so a partly typed sentence, whose closing quote
// comes earlier, does not match.
constexpr const char* FullText = "\"Your hero fights each battle alone. After a win, fill lines on the puzzle board to "
                                 "grow stronger for the next battle.\"";

// Each print-ui listing: the "ui" line and the indented lines after it.
std::vector<std::string> UiListings(const std::string& output) {
    // One entry for each print-ui, in script order, even when nothing is listed under it. Any line
    // that is not indented ends the listing, and indented lines outside one, such as those of a
    // scene listing, are dropped.
    std::vector<std::string> listings;
    std::istringstream lines(output);
    std::string line;
    bool inListing = false;
    while (std::getline(lines, line)) {
        if (line == "ui") {
            listings.emplace_back();
            inListing = true;
        } else if (inListing && line.starts_with("  ")) {
            listings.back() += line + "\n";
        } else {
            inListing = false;
        }
    }
    return listings;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(IntroductionRun, TheFirstRunTypesItsIntroductionAndItsCloseButtonStartsTheRunIn) {
    TempDir dir("introduction");
    const std::string data = " --data-dir '" + (dir.Path() / "data").string() + "'";
    // The listings fall at about 0.4 s, before the window opens, at 0.9 s, while it types, at 6.9
    // s, when the text is complete, and two frames after the tap.
    const auto first = dir.WriteScript("first.txt", "seconds 0.4\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "seconds 0.5\n"
                                                    "print-ui\n"
                                                    "seconds 6\n"
                                                    "print-ui\n"
                                                    "tap AutoBattleIntroductionWindow/CloseButton\n"
                                                    "frames 2\n"
                                                    "print-run\n"
                                                    "print-ui\n"
                                                    "quit\n");
    const auto result = RunGame(data + " --script '" + first + "'");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const std::string& out = result.Output;
    EXPECT_TRUE(Has(out, "run ShowIntroductionState level=0 ")) << out;
    const auto listings = UiListings(out);
    // The checks below index the listings, so a wrong count has to stop the test here.
    ASSERT_EQ(listings.size(), 4U) << out;

    EXPECT_FALSE(Has(listings[0], "AutoBattleIntroductionWindow")) << "opens half a second into the run\n" << out;

    // Only the first letter is asked for, since how far the typing has come by now is not fixed.
    EXPECT_TRUE(Has(listings[1], "AutoBattleIntroductionWindow/Panel/Text \"Y")) << out;
    EXPECT_FALSE(Has(listings[1], FullText)) << "still typing\n" << out;
    // ExitView appears only with the finished text, but the close button is already there while
    // the text is being typed.
    EXPECT_FALSE(Has(listings[1], "ExitView")) << out;
    EXPECT_TRUE(Has(listings[1], "AutoBattleIntroductionWindow/CloseButton [button]")) << out;

    EXPECT_TRUE(Has(listings[2], std::string("AutoBattleIntroductionWindow/Panel/Text ") + FullText)) << out;
    EXPECT_TRUE(Has(listings[2], "AutoBattleIntroductionWindow/Panel/ExitView")) << out;

    EXPECT_TRUE(Has(out, "run CharacterRunState level=0 ")) << out;
    EXPECT_FALSE(Has(listings[3], "AutoBattleIntroductionWindow")) << out;

    // 1.5 s is well past the half second after which the window opened in the first run, so its
    // absence means it was skipped and is not just late.
    const auto second = dir.WriteScript("second.txt", "seconds 1.5\nprint-run\nprint-ui\nquit\n");
    // The scene is named because a later launch would otherwise go to the lobby. The data folder
    // is the first run's, which holds the record of the introduction.
    const auto again = RunGame(data + " --scene GameplayScene --script '" + second + "'");
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_TRUE(Has(again.Output, "run CharacterRunState level=0 ")) << again.Output;
    EXPECT_FALSE(Has(again.Output, "AutoBattleIntroductionWindow")) << again.Output;
}

} // namespace

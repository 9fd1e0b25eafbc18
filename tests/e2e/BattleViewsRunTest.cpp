// What the player sees of a battle, sampled every 20 frames: the banners as the wave comes, the
// damage numbers over the hit, the boss banner while the character runs at a boss, and the won
// items flying to the counters.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

constexpr const char* FightBanner = "CoreGame/AutoBattleLabels/FightLabel/Banner/Text \"Fight!\"";
constexpr const char* BossBanner = "CoreGame/AutoBattleLabels/BossFightLabel/Banner/Text \"Boss fight!\"";

// From the introduction's close: the run-in sampled, the start, the battle sampled, its end.
std::string Script(int runInSamples, int battleSamples) {
    std::string script = "seconds 1\ntap AutoBattleIntroductionWindow/CloseButton\n";
    for (int i = 0; i < runInSamples; ++i) script += "frames 20\nprint-ui\n";
    if (battleSamples == 0) return script + "quit\n";
    script += "tap CoreGame/StartBattleButton\n";
    for (int i = 0; i < battleSamples; ++i) script += "frames 20\nprint-ui\nprint-battle\n";
    return script + "wait-battle 300\nquit\n";
}

// Each print-ui section, in order.
std::vector<std::string> Samples(const std::string& output) {
    std::vector<std::string> samples;
    std::istringstream in(output);
    std::string line;
    bool inside = false;
    for (; std::getline(in, line);) {
        if (line == "ui") {
            samples.emplace_back();
            inside = true;
        } else if (inside && line.starts_with("  ")) {
            samples.back() += line + "\n";
        } else {
            inside = false;
        }
    }
    return samples;
}

int FirstWith(const std::vector<std::string>& samples, const std::string& text) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

// The banners, numbers and flying icons of every sample: what must repeat under one seed.
std::string ViewLines(const std::vector<std::string>& samples) {
    static const std::regex seen(R"(AutoBattleLabels/.*Text|DamageFlyText|FlightItems/)");
    std::string kept;
    for (const auto& sample : samples) {
        std::istringstream in(sample);
        std::string line;
        for (; std::getline(in, line);) {
            if (std::regex_search(line, seen)) kept += line + "\n";
        }
        kept += "--\n";
    }
    return kept;
}

TEST(BattleViewsRun, TheFirstBattleShowsItsBannerItsDamageNumbersAndItsWinFlyingToTheCounters) {
    TempDir dir("battle-views");
    const auto script = dir.WriteScript("views.txt", Script(24, 40));
    const auto play = [&](const char* data) {
        const auto result =
            RunGame("--seed 1 --data-dir '" + (dir.Path() / data).string() + "' --script '" + script + "'");
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        return result.Output;
    };
    const auto output = play("data");
    const auto samples = Samples(output);
    ASSERT_EQ(samples.size(), 64U) << output;
    const int fight = FirstWith(samples, FightBanner);
    ASSERT_GE(fight, 0) << "the fight banner as the wave runs in: " << output;
    EXPECT_LT(fight, 24) << "before the start button";
    EXPECT_EQ(FirstWith(samples, BossBanner), -1) << "no boss in the first battle";
    EXPECT_EQ(samples.back().find(FightBanner), std::string::npos) << "the banner goes again";

    static const std::regex number(R"(CoreGame/FlyView/DamageFlyText "-[0-9]+!?")");
    int numbers = 0;
    for (const auto& sample : samples) numbers += std::regex_search(sample, number) ? 1 : 0;
    EXPECT_GE(numbers, 3) << output;
    EXPECT_GE(FirstWith(samples, "CoreGame/FlyView/DamageFlyText \"-30\""), 24) << "the hero's hits read -30";

    ASSERT_NE(output.find(" completed=1 "), std::string::npos) << "won within the samples: " << output;
    EXPECT_GE(FirstWith(samples, "FlightItems/UIFlightItem <block>"), 24) << "the won blocks fly: " << output;

    EXPECT_EQ(ViewLines(Samples(play("again"))), ViewLines(samples)) << "the same seed shows the same";
}

// A first battle made a boss battle: its banner comes 2 s into the run-in, before the wave's.
TEST(BattleViewsRun, ABossBattlesBannerPlaysWhileTheCharacterRunsAtIt) {
    TempDir dir("battle-views-boss");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    const auto level = resources / "Levels" / "Level1.json";
    std::string text;
    {
        std::ifstream in(level);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto at = text.find("\"BossWave\": false");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "\"BossWave\": true");
    std::ofstream(level) << text;

    const auto script = dir.WriteScript("boss.txt", Script(24, 0));
    const auto result = RunGame("--seed 1 --resources '" + resources.string() + "' --data-dir '" +
                                (dir.Path() / "data").string() + "' --script '" + script + "'");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const auto samples = Samples(result.Output);
    const int boss = FirstWith(samples, BossBanner);
    const int fight = FirstWith(samples, FightBanner);
    ASSERT_GE(boss, 0) << result.Output;
    // Sample i is taken (i + 1) / 3 s after the close.
    EXPECT_GE(boss, 5) << "not before 2 s";
    EXPECT_LE(boss, 7) << "about 2 s into the run";
    EXPECT_GT(fight, boss) << "the wave's banner comes when the run ends";
}

} // namespace

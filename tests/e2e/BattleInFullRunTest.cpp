// The first battle of a fresh run as the player sees it, sampled every 20 frames: the toad's poison
// on the hero with its stacks and its status row, the damage numbers and falling bars, the hits of a
// round rising with the HUD's hit counter and cleared at the round's end, no status left after the
// win and the win's icons flying to the counters; the same seed plays the same lines.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

std::string Script() {
    std::string script = "seconds 1\ntap AutoBattleIntroductionWindow/CloseButton\nseconds 7\ntap CoreGame/StartBattleButton\n";
    for (int sample = 0; sample < 60; ++sample) script += "frames 20\nprint-battle\nprint-ui\n";
    return script + "wait-battle 300\nprint-battle\nframes 20\nprint-ui\nquit\n";
}

// One sample: the battle's round, the hero's hits and the HUD's hit counter (-1 when not shown).
struct Sample {
    int Round = 0;
    int Hits = -1;
    int Hud = -1;
};

std::vector<Sample> Samples(const std::string& output) {
    static const std::regex battle(R"(^battle state=\S+ round=(\d+) )");
    static const std::regex hero(R"(^unit Character Units/Hero .* hits=(\d+) status=\S+$)");
    static const std::regex hud(R"re(^  CoreGame/HitCounter "(\d+)")re");
    std::vector<Sample> samples;
    std::istringstream in(output);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, battle)) {
            samples.push_back({std::stoi(match[1]), -1, -1});
        } else if (!samples.empty() && std::regex_match(line, match, hero)) {
            samples.back().Hits = std::stoi(match[1]);
        } else if (!samples.empty() && std::regex_search(line, match, hud)) {
            samples.back().Hud = std::stoi(match[1]);
        }
    }
    return samples;
}

// What must repeat under one seed: the units, the numbers, the status rows and the flights.
std::string SeenLines(const std::string& output) {
    static const std::regex seen(R"(^unit |DamageFlyText|UIStatusEffectCell|FlightItems/|CoreGame/HitCounter)");
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, seen)) kept += line + "\n";
    }
    return kept;
}

TEST(BattleInFullRun, TheFirstBattleShowsPoisonNumbersHitsAndTheWinsFlightsTheSameUnderOneSeed) {
    TempDir dir("battle-in-full");
    const auto script = dir.WriteScript("battle.txt", Script());
    const auto play = [&](const char* data) {
        const auto result = RunGame("--seed 1 --data-dir '" + (dir.Path() / data).string() + "' --script '" + script + "'");
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        return result.Output;
    };
    const auto output = play("data");
    const auto won = output.find("battle won\n");
    ASSERT_NE(won, std::string::npos) << output;
    const auto during = output.substr(0, won);
    const auto after = output.substr(won);

    EXPECT_TRUE(std::regex_search(during, std::regex(R"(unit Character Units/Hero .* status=poison:[1-5]\n)"))) << during;
    EXPECT_NE(during.find("UIStatusEffectCell/Icon <status_poison>\n"), std::string::npos) << during;
    EXPECT_TRUE(std::regex_search(during, std::regex(R"re(UIStatusEffectCell/Count "[1-5]"\n)re"))) << during;
    EXPECT_TRUE(std::regex_search(during, std::regex(R"re(CoreGame/FlyView/DamageFlyText "-[0-9]+")re"))) << during;
    EXPECT_TRUE(std::regex_search(during, std::regex(R"(HealthBars/EnemyHealthBar/HealthFill fill=0\.)"))) << during;
    EXPECT_TRUE(std::regex_search(during, std::regex(R"(HealthBars/CharacterHealthBar/HealthFill fill=0\.)"))) << during;

    // Within a round the hero's hits only rise, the HUD showing the same count; a later round
    // starts again from 0.
    const auto samples = Samples(during);
    bool rose = false;
    bool cleared = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const auto& before = samples[i - 1];
        const auto& now = samples[i];
        if (now.Hud >= 0) {
            EXPECT_EQ(now.Hud, now.Hits) << "sample " << i;
        }
        if (now.Round == before.Round) {
            EXPECT_GE(now.Hits, before.Hits) << "sample " << i;
            rose = rose || now.Hits > before.Hits;
        } else if (now.Round > before.Round && before.Hits > 0) {
            cleared = cleared || now.Hits == 0;
        }
    }
    EXPECT_TRUE(rose) << during;
    EXPECT_TRUE(cleared) << during;

    EXPECT_NE(after.find("unit Character Units/Hero "), std::string::npos) << after;
    EXPECT_FALSE(std::regex_search(after, std::regex(R"(status=[^-])"))) << "no unit keeps a status: " << after;
    const auto settled = output.find(" completed=1 ");
    ASSERT_NE(settled, std::string::npos);
    EXPECT_NE(output.find("FlightItems/UIFlightItem <block>", settled), std::string::npos) << "the won blocks fly: " << output;

    EXPECT_EQ(SeenLines(play("again")), SeenLines(output));
}

} // namespace

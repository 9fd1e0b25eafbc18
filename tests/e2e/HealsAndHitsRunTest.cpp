// The first battle sampled every 20 frames: the hero's hit counter rising within a round with the
// HUD's, its counter-attack, and back to 0 at each round's end; then a wave with a fairy that mends
// itself, fought by a hero that steals life and mends below half its hit points.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>

namespace {

using e2e::RunGame;
using e2e::TempDir;

std::string SampledBattle() {
    std::string script = "seconds 1\ntap AutoBattleIntroductionWindow/CloseButton\nseconds 7\n"
                         "tap CoreGame/StartBattleButton\n";
    for (int sample = 0; sample < 45; ++sample) script += "frames 20\nprint-battle\nprint-ui\n";
    return script + "wait-battle 300\nprint-battle\nquit\n";
}

std::string Play(const TempDir& dir, const std::string& data, const std::string& extra = {}) {
    const auto result = RunGame(extra + " --seed 1 --data-dir '" + (dir.Path() / data).string() + "' --script '" +
                                dir.WriteScript("battle.txt", SampledBattle()) + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    return result.Output;
}

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The battle's own lines, to compare two runs.
std::string BattleLines(const std::string& output) {
    std::string kept;
    for (const auto& line : Lines(output)) {
        if (line.starts_with("battle ") || line.starts_with("unit ") || line.starts_with("[message] ")) kept += line + "\n";
    }
    return kept;
}

TEST(HealsAndHitsRun, TheHerosHitsRiseWithinARoundOnTheHudAndAreClearedAtItsEnd) {
    TempDir dir("heals-hits-counter");
    const auto output = Play(dir, "data");
    const std::regex hero(R"(^unit Character Units/Hero .* hits=(\d+) status=\S+$)");
    int most = 0;
    int lastHits = 0;
    bool clearedAfterRound = false;
    bool hudShowedMost = false;
    bool roundEnded = false;
    for (const auto& line : Lines(output)) {
        std::smatch match;
        if (line.starts_with("[message] End Round.")) roundEnded = true;
        if (std::regex_match(line, match, hero)) {
            lastHits = std::stoi(match[1]);
            if (roundEnded && lastHits == 0) clearedAfterRound = true;
            roundEnded = false;
            most = std::max(most, lastHits);
        }
        if (lastHits >= 2 && line == "  CoreGame/HitCounter \"" + std::to_string(lastHits) + "\"") hudShowedMost = true;
    }
    EXPECT_GE(most, 2) << "the strike and a counter-attack in one round: " << output;
    EXPECT_TRUE(hudShowedMost) << output;
    EXPECT_TRUE(clearedAfterRound) << output;
    EXPECT_EQ(lastHits, 0) << "after the battle: " << output;
    EXPECT_NE(output.find("[message] Character: Hero Counter\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Riposte\""), std::string::npos) << "the counter's flying text: " << output;
    EXPECT_NE(output.find("battle won\n"), std::string::npos) << output;

    EXPECT_EQ(BattleLines(Play(dir, "again")), BattleLines(output));
}

TEST(HealsAndHitsRun, AFairyMendsItselfAndTheHeroStealsLifeAndMendsBelowHalf) {
    TempDir dir("heals-hits-mend");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    // The first wave is one strong fairy, which hurts the hero below half in its first round; the hero
    // steals half of what it deals and mends below half.
    dir.WriteScript("resources/Units/Fairy.json",
                    R"({"UnitData": {"Prefab": "Units/Fairy", "Stats": [{"Type": 1, "Value": 100}, {"Type": 2, "Value": 45},
                        {"Type": 3, "Value": 1}], "StartPerks": ["Perks/Start/FairyMagic"]}})");
    dir.WriteScript("resources/Units/Hero.json",
                    R"({"UnitData": {"Prefab": "Units/Hero", "Stats": [{"Type": 1, "Value": 80}, {"Type": 2, "Value": 30},
                        {"Type": 3, "Value": 3}, {"Type": 22, "Value": 1}, {"Type": 23, "Value": 0.5}],
                        "CanReplacedByWeaponStartPerks": ["Perks/Start/HeroStrike"], "StartPerks": ["Perks/SecondWind"]}})");
    std::string level;
    {
        std::ifstream in(resources / "Levels/Level1.json");
        level.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string wave = "\"Units/Slime\",\n            \"Units/Toad\"";
    ASSERT_NE(level.find(wave), std::string::npos);
    level.replace(level.find(wave), wave.size(), "\"Units/Fairy\"");
    dir.WriteScript("resources/Levels/Level1.json", level);

    const auto output = Play(dir, "data", "--resources '" + resources.string() + "'");
    EXPECT_NE(output.find("[message] Enemy: Fairy Mend\n"), std::string::npos) << output;
    EXPECT_NE(output.find("[message] Character: Hero Mend\n"), std::string::npos) << output;
    // ceil(100 x 0.25) for the fairy, 29 x 0.5 cut to 14 for a hit's lifesteal, ceil(80 x 0.15) for the hero.
    for (const char* text : {"HealFlyText \"+25\"", "HealFlyText \"+14\"", "HealFlyText \"+12\""}) {
        EXPECT_NE(output.find(text), std::string::npos) << text << output;
    }
    EXPECT_NE(output.find("battle won\n"), std::string::npos) << output;
}

} // namespace

/*
 * Tests the battle counter and the character stats views by themselves, without a run. The views
 * are built by hand on bare scene objects, given numbers through UpdateView, and judged by the
 * texts and the fill they leave. The battle counter turns a completed count into a capped battle
 * number, and the stats view also turns hp into a whole percent and a bar fill.
 */
#include "Core/UI/UICounters.h"

#include "Core/UI/HealthBars/ProgressBarUI.h"
#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core::UI;

engine::ui::Text& TextOn(engine::scene::SceneObject& object) { return object.AddComponent<engine::ui::Text>(); }

TEST(UIBattleCounter, NamesTheBattleBeingFoughtOrJustWonAndNeverPassesTheLevelsCount) {
    testing_ui::UITestScene ui;
    auto& object = ui.scene.CreateObject("BattleCounter");
    auto& text = TextOn(object);
    auto& counter = object.AddComponent<UIBattleCounter>(&text);
    struct Case {
        int Max;
        bool IsEnd;
        int Completed;
        const char* Shown;
    };
    // The number is the completed count plus one before a battle and the count itself after it,
    // held to the maximum. With 5 of 5 completed, 5 + 1 = 6 is shown as 5, and so is 7 after a
    // battle.
    for (const Case& c : {Case{5, false, 2, "Battle: 3/5"}, Case{5, true, 2, "Battle: 2/5"}, Case{5, false, 0, "Battle: 1/5"},
                          Case{5, false, 5, "Battle: 5/5"}, Case{5, true, 7, "Battle: 5/5"}}) {
        counter.UpdateView(c.Max, c.IsEnd, c.Completed);
        EXPECT_EQ(text.GetText(), c.Shown) << c.Completed << (c.IsEnd ? " after the battle" : " before it");
    }
}

// Builds a stats panel and keeps pointers to its parts for the tests to read. The objects belong
// to the scene in ui, so the pointers hold only as long as it does.
struct CharacterStatsTest : testing::Test {
    testing_ui::UITestScene ui;
    engine::ui::Text* attack = nullptr;
    engine::ui::Text* hp = nullptr;
    engine::ui::Text* defense = nullptr;
    engine::ui::Text* percent = nullptr;
    engine::ui::Image* fill = nullptr;
    UICharacterStats* stats = nullptr;

    void SetUp() override {
        auto& root = ui.scene.CreateObject("CharacterStats");
        UICharacterStats::Views views;
        // Takes the pointer by reference, so that each call also fills in the fixture's member for
        // that text.
        const auto cell = [&root](const char* name, engine::ui::Text*& text) {
            auto& object = root.CreateChild(name);
            text = &TextOn(object);
            return &object.AddComponent<UIStatCell>(text);
        };
        views.FinalAttackCell = cell("Attack", attack);
        views.FinalHpCell = cell("Hp", hp);
        views.FinalDefenseCell = cell("Defense", defense);
        auto& barObject = root.CreateChild("Bar");
        fill = &barObject.CreateChild("Fill").AddComponent<engine::ui::Image>();
        percent = &TextOn(barObject);
        auto& bar = barObject.AddComponent<HealthBars::ProgressBarUI>();
        bar.Setup(fill, percent);
        views.HpProgressBar = &bar;
        // The bar and the panel are given the same Text, so there is one percent label to check,
        // whichever of them writes it.
        views.HpPercentText = percent;
        stats = &root.AddComponent<UICharacterStats>();
        stats->Setup(views);
    }
};

TEST_F(CharacterStatsTest, ShowsTheStatsWholeAndTheHpLeftAsARoundedUpPercentAndAFill) {
    // The order is current hp, final hp, defence, attack: 12 comes out as defence and 45 as
    // attack.
    stats->UpdateView(30, 100, 12, 45);
    EXPECT_EQ(attack->GetText(), "45");
    EXPECT_EQ(defense->GetText(), "12");
    EXPECT_EQ(hp->GetText(), "30/100");
    // 30 of 100 is exactly 30 %, not the 31 a float product would round up to.
    EXPECT_EQ(percent->GetText(), "30%");
    EXPECT_FLOAT_EQ(fill->FillAmount, 0.3F);
}

TEST_F(CharacterStatsTest, HpPercentRoundsUpAndAnEmptyMaximumShowsZero) {
    struct Case {
        float Current;
        float Final;
        int Percent;
    };
    // 1 of 300 is about 0.33 % and rounds up to 1, so a little hp never reads as none; 299.5 of
    // 300 is about 99.8 % and gives 100. A maximum of zero or less gives 0.
    for (const Case& c : {Case{1, 300, 1}, Case{299.5F, 300, 100}, Case{300, 300, 100}, Case{0, 300, 0}, Case{30, 100, 30},
                          Case{70, 100, 70}, Case{5, 0, 0}, Case{5, -10, 0}}) {
        EXPECT_EQ(UICharacterStats::HpPercent(c.Current, c.Final), c.Percent) << c.Current << " of " << c.Final;
    }
    // Takes the empty maximum through the whole view, since the fill must also come to 0 and not
    // to the result of 5 / 0.
    stats->UpdateView(5, 0, 1, 1);
    EXPECT_EQ(percent->GetText(), "0%");
    EXPECT_EQ(fill->FillAmount, 0);
}

} // namespace

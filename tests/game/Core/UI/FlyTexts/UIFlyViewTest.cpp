/*
 * Tests the view that spawns flying texts: which template and wording each call uses, where the
 * text starts, and how long it stays. The fixture opens the test run window, whose Construct
 * passes the container on to the view. Spawned texts are counted among the children of the view's
 * parent, so each test lets earlier texts expire before it counts again.
 */
#include "Core/UI/FlyTexts/UIFlyView.h"

#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "game/Core/UI/RunUITestScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_run_ui::RunUIScene;

TEST(UIFlyView, HealShowsThePlusAndTheValueCutTowardsZero) {
    struct Case {
        float Value;
        const char* Text;
    };
    // The fraction is dropped, not rounded, so 12.9 reads +12. A small negative value reads +0
    // without a minus sign, and 1e10 checks a value too large for a 32-bit integer.
    const Case cases[] = {{12.9F, "+12"}, {0.4F, "+0"}, {-0.4F, "+0"}, {250, "+250"}, {1e10F, "+10000000000"}};
    for (const auto& c : cases) EXPECT_EQ(UIFlyView::HealText(c.Value), c.Text) << c.Value;
}

struct UIFlyViewTest : testing::Test {
    RunUIScene run;
    UIFlyView* view = nullptr;

    void SetUp() override { view = run.OpenRunWindow().FlyView; }
    [[nodiscard]] std::vector<UIFlyItem*> Items() const {
        std::vector<UIFlyItem*> items;
        for (const auto& child : view->Parent().GetObject().GetChildren()) {
            // Other children may share the parent, so only those with a fly item count, and items
            // awaiting destruction are skipped.
            if (auto* item = child->GetComponent<UIFlyItem>(); item != nullptr && !child->IsPendingDestroy()) items.push_back(item);
        }
        return items;
    }
};

TEST_F(UIFlyViewTest, EachTextComesFromItsTemplateOverTheWorldPoint) {
    struct Case {
        const char* What;
        std::function<void(UIFlyView&, const glm::vec3&)> Show;
        const char* Template;
        const char* Text;
    };
    const Case cases[] = {
        {"damage", [](UIFlyView& v, const glm::vec3& p) { v.ShowDamage(p, "-17"); }, "DamageFlyText", "-17"},
        {"heal", [](UIFlyView& v, const glm::vec3& p) { v.ShowHeal(p, 8.6F); }, "HealFlyText", "+8"},
        {"plain text", [](UIFlyView& v, const glm::vec3& p) { v.ShowText(p, "Poisoned"); }, "DamageFlyText", "Poisoned"},
        {"instant kill", [](UIFlyView& v, const glm::vec3& p) { v.ShowInstantKill(p); }, "InstantKillFlyText", "KO"},
        {"dodge", [](UIFlyView& v, const glm::vec3& p) { v.ShowDodge(p); }, "DodgeFlyText", "Miss"},
    };
    const glm::vec3 unit{2, 1, 0};
    for (const auto& c : cases) {
        c.Show(*view, unit);
        const auto items = Items();
        // Exactly one item is expected, which relies on the previous case's text being gone.
        ASSERT_EQ(items.size(), 1U) << c.What;
        const UIFlyItem& item = *items[0];
        EXPECT_EQ(item.GetObject().GetName(), c.Template) << c.What;
        EXPECT_EQ(item.GetText()->GetPlainText(), c.Text) << c.What;
        EXPECT_EQ(item.StartWorldPosition(), unit) << c.What;
        const glm::vec2 at = item.GetObject().GetComponent<engine::ui::RectTransform>()->GetPosition();
        EXPECT_LT(glm::length(at - run.ScreenOf(unit)), 0.01F) << c.What;
        // Every shipped text lives a second, rises 1.5 and fades from half a second.
        EXPECT_FLOAT_EQ(item.Settings().LifeTime, 1) << c.What;
        EXPECT_FLOAT_EQ(item.EndWorldPosition().y - unit.y, 1.5F) << c.What;
        EXPECT_FLOAT_EQ(item.Settings().StartChangeAlphaTime, 0.5F) << c.What;
        // Ten frames are 1.25 s, longer than the one-second life, so the parent is empty again for
        // the next case.
        for (int i = 0; i < 10; ++i) run.Step();
        EXPECT_TRUE(Items().empty()) << c.What << " is gone after its life";
    }
}

TEST_F(UIFlyViewTest, TheSpeedHintStartsAtTheScreenPointAndIsSkippedWithoutATemplate) {
    // The z of a screen point is its depth before the camera. With the camera at z = -10, a depth
    // of 10 puts the point on the plane z = 0.
    const glm::vec3 screen{360, 900, 10};
    view->ShowCanNotChangeSpeedHint(screen);
    auto items = Items();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0]->GetText()->GetPlainText(), "Top speed already");
    // The item keeps a world position, so it is projected back to the screen for the comparison.
    EXPECT_LT(glm::length(run.ScreenOf(items[0]->StartWorldPosition()) - glm::vec2(screen)), 0.01F);
    // Lets the first hint expire, so that the empty list at the end can only mean that no second
    // one was made.
    for (int i = 0; i < 10; ++i) run.Step();

    // This is a copy, so clearing the name takes effect only when Setup passes it back. The parent
    // stays the same, which keeps Items() looking in the right place.
    auto prefabs = view->GetPrefabs();
    prefabs.CanNotChangeSpeedHint.clear();
    view->Setup(prefabs, &view->Parent());
    view->ShowCanNotChangeSpeedHint(screen);
    EXPECT_TRUE(Items().empty());
}

TEST_F(UIFlyViewTest, AViewNotYetGivenItsContainerRefusesLoudly) {
    // Built directly on the canvas, outside the window that would call Construct on it.
    auto& bare = Core::UI::FlyTexts::BuildFlyView(run.uiMain->GetObject());
    EXPECT_THROW(bare.ShowDodge({0, 0, 0}), std::logic_error);
    EXPECT_THROW(bare.ShowCanNotChangeSpeedHint({0, 0, 10}), std::logic_error);
}

} // namespace

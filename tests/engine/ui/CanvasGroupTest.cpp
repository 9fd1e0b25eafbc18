/*
 * Builds window, panel and leaf, with a group on the first two, and asks the static CanvasGroup
 * queries what the leaf ends up with as the groups change.
 */
#include "engine/ui/CanvasGroup.h"

#include "UiTestScene.h"

namespace {

using engine::ui::CanvasGroup;

struct CanvasGroupTest : uitest::UiTest {};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
    auto& window = canvasObject->CreateChild("Window");
    auto& outer = window.AddComponent<CanvasGroup>();
    auto& panel = window.CreateChild("Panel");
    auto& inner = panel.AddComponent<CanvasGroup>();
    auto& leaf = panel.CreateChild("Leaf");
    outer.Alpha = 0.5F;
    inner.Alpha = 0.5F;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25F);
    // Only this flag changes, so blocking raycasts must stay true.
    outer.Interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(leaf));
    // A group that ignores its parents cuts the chain.
    inner.IgnoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5F);
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
    // A disabled group counts for nothing.
    inner.SetEnabled(false);
    // The 0.5 is now the outer group's. The disabled inner group's IgnoreParentGroups lapses too,
    // so the outer Interactable of false reaches the leaf again.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5F);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
}

} // namespace

/*
 * Checks where a LayoutGroup puts its children and how it sizes itself. The fixture makes a list
 * with three items of different sizes, so a mistake in adding up widths or heights shows in the
 * corners. Tests set the group's fields, call ForceRebuildLayoutImmediate and then read positions
 * back in screen space. Screen y grows upwards, so later rows have smaller y values.
 */
#include "engine/ui/LayoutGroup.h"

#include "UiTestScene.h"

#include <glm/gtc/epsilon.hpp>

#include <vector>

namespace {

using engine::ui::LayoutGroup;
using engine::ui::LayoutKind;
using engine::ui::RectTransform;

bool Near(glm::vec2 a, glm::vec2 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3F)); }

// A 300 x 400 list whose top left sits at screen (100, 900), with three children.
struct LayoutGroupTest : uitest::UiTest {
    RectTransform* list = nullptr;
    std::vector<RectTransform*> items;

    void SetUp() override {
        UiTest::SetUp();
        list = &Element(*canvasObject, "List", {250, 700}, {300, 400});
        for (const glm::vec2 size : {glm::vec2(50, 20), glm::vec2(60, 30), glm::vec2(70, 40)}) {
            items.push_back(&Element(list->GetObject(), "Item", {0, 0}, size));
        }
    }
    // Top-left corners of the items on screen.
    glm::vec2 Corner(int i) const {
        // With y growing upwards, the top edge is the maximum y and the left edge the minimum x.
        const auto rect = items[static_cast<size_t>(i)]->GetWorldRect();
        return {rect.Min.x, rect.Max().y};
    }
};

TEST_F(LayoutGroupTest, KindsPlaceChildrenFromTheTopLeft) {
    struct Case {
        LayoutKind kind;
        std::vector<glm::vec2> corners;
    };
    // The first corner is the list's own, moved in by the padding: 100 + 10 and 900 - 5. Vertical
    // then goes down by each height plus the spacing, 895 - 20 - 10 = 865 and 865 - 30 - 10 = 825.
    // Horizontal goes right by each width plus the spacing, 110 + 50 + 10 = 170 and 170 + 60 + 10
    // = 240.
    const std::vector<Case> cases{
        {LayoutKind::Vertical, {{110, 895}, {110, 865}, {110, 825}}},
        {LayoutKind::Horizontal, {{110, 895}, {170, 895}, {240, 895}}},
        // 100-wide cells, 10 apart, in a 280-wide padded row: two columns.
        {LayoutKind::Grid, {{110, 895}, {220, 895}, {110, 785}}},
    };
    auto& group = list->GetObject().AddComponent<LayoutGroup>();
    group.Pad = {10, 10, 5, 5};
    group.Spacing = {10, 10};
    group.CellSize = {100, 100};
    for (const auto& c : cases) {
        group.Kind = c.kind;
        // The same group and items serve all kinds, so each rebuild must place the items afresh,
        // whatever the previous kind left behind.
        engine::ui::ForceRebuildLayoutImmediate(*canvasObject);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Near(Corner(i), c.corners[static_cast<size_t>(i)]))
                << static_cast<int>(c.kind) << " item " << i << " at " << Corner(i).x << "," << Corner(i).y;
        }
    }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlaceAndFitContentSizesTheGroup) {
    auto& group = list->GetObject().AddComponent<LayoutGroup>(LayoutKind::Vertical);
    group.FitContent = true;
    group.Spacing = {0, 5};
    items[1]->GetObject().SetActive(false);
    engine::ui::ForceRebuildLayoutImmediate(list->GetObject());
    // Two visible items leave one gap, so the hidden item costs neither its 30 nor a second
    // spacing of 5.
    EXPECT_FLOAT_EQ(list->GetSize().y, 20 + 5 + 40);
    // The group shrank about its centre (700); the children hang from its new top edge.
    EXPECT_TRUE(Near(Corner(0), {100, 700 + 32.5F}));
    // One item and one gap further down: 20 + 5 = 25.
    EXPECT_TRUE(Near(Corner(2), {100, 700 + 32.5F - 25}));
}

TEST_F(LayoutGroupTest, NestedGroupsRebuildInnermostFirst) {
    list->GetObject().AddComponent<LayoutGroup>(LayoutKind::Vertical);
    auto& inner = items[0]->GetObject().AddComponent<LayoutGroup>(LayoutKind::Vertical);
    inner.FitContent = true;
    // This row makes the first item grow from 20 to 100 high. If the outer group were laid out
    // before the inner one, it would still use 20 and put the second item too high.
    Element(items[0]->GetObject(), "Row", {0, 0}, {50, 100});
    engine::ui::ForceRebuildLayoutImmediate(*canvasObject);
    EXPECT_FLOAT_EQ(items[0]->GetSize().y, 100);
    EXPECT_TRUE(Near(Corner(1), {Corner(0).x, Corner(0).y - 100}));
}

} // namespace

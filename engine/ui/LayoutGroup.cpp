/*
 * Positions children by writing their anchors, size and anchored position, then optionally fits
 * the group's own size to them. Sizes are computed from the current parent chain, so a nested
 * group has to be rebuilt before the one that holds it. Fitting can change the size the placement
 * was based on, in which case the pass runs again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {
namespace {

void RebuildTree(scene::SceneObject& object) {
    for (const auto& child : object.GetChildren()) RebuildTree(*child);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) group->Rebuild();
}

} // namespace

void ForceRebuildLayoutImmediate(scene::SceneObject& root) { RebuildTree(root); }

void LayoutGroup::Rebuild() {
    if (!HasObject()) return;
    auto* own = GetObject().GetComponent<RectTransform>();
    if (own == nullptr) return;
    std::vector<RectTransform*> children;
    for (const auto& child : GetObject().GetChildren()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    // Children are placed by their top-left corner from the top left of the padded area, in units
    // of this rectangle (whose pivot sits at own->Pivot of its size).
    const glm::vec2 size = own->GetSize();
    // With a centred pivot, size 200x100, left padding 10 and top padding 5 this is (-90, 45); y
    // points up.
    const glm::vec2 topLeft{-own->Pivot.x * size.x + Pad.Left, (1 - own->Pivot.y) * size.y - Pad.Top};
    auto place = [&](RectTransform& child, const glm::vec2& corner, const glm::vec2& childSize) {
        // Both anchors on this group's pivot shrink the anchor box to a point at the local origin,
        // so SizeDelta is the full size. A centred 40x20 child with its corner at (-90, 45) gets
        // position (-70, 35).
        child.AnchorMin = own->Pivot;
        child.AnchorMax = own->Pivot;
        child.SizeDelta = childSize;
        child.AnchoredPosition = {corner.x + child.Pivot.x * childSize.x, corner.y - (1 - child.Pivot.y) * childSize.y};
    };
    glm::vec2 extent{0};
    if (Kind == LayoutKind::Grid) {
        const float usable = size.x - Pad.Left - Pad.Right;
        int columns = ColumnCount;
        if (columns <= 0) {
            // The last column needs no gap after it, hence the extra spacing: 320 usable, cells of
            // 100 and gaps of 10 give 330 / 110 = 3. At least one column keeps the modulo and
            // division below valid.
            columns = std::max(1, static_cast<int>(std::floor((usable + Spacing.x) / (CellSize.x + Spacing.x))));
        }
        for (size_t i = 0; i < children.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            const glm::vec2 offset{static_cast<float>(column) * (CellSize.x + Spacing.x),
                                   static_cast<float>(row) * (CellSize.y + Spacing.y)};
            place(*children[i], {topLeft.x + offset.x, topLeft.y - offset.y}, CellSize);
            extent = glm::max(extent, offset + CellSize);
        }
    } else {
        const bool vertical = Kind == LayoutKind::Vertical;
        float along = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform& child = *children[i];
            // Read before place() overwrites the anchors, which a stretched child's size depends
            // on.
            const glm::vec2 childSize = child.GetSize();
            // Gaps go only between children: heights 30 and 20 with spacing 5 put the second at 35
            // and end at 55.
            if (i > 0) along += vertical ? Spacing.y : Spacing.x;
            place(child, vertical ? glm::vec2(topLeft.x, topLeft.y - along) : glm::vec2(topLeft.x + along, topLeft.y),
                  childSize);
            along += vertical ? childSize.y : childSize.x;
            extent = vertical ? glm::vec2(std::max(extent.x, childSize.x), along)
                              : glm::vec2(along, std::max(extent.y, childSize.y));
        }
    }
    if (FitContent) {
        const glm::vec2 fitted = extent + glm::vec2(Pad.Left + Pad.Right, Pad.Top + Pad.Bottom);
        // Only along the axes the anchors leave free.
        const glm::vec2 before = own->SizeDelta;
        // With equal anchors SizeDelta is the size itself. A vertical group keeps its width, a
        // horizontal one its height.
        if (own->AnchorMin.x == own->AnchorMax.x && Kind != LayoutKind::Vertical) own->SizeDelta.x = fitted.x;
        if (own->AnchorMin.y == own->AnchorMax.y && Kind != LayoutKind::Horizontal) own->SizeDelta.y = fitted.y;
        // A new size moves the top left the children hang from: place them once more.
        if (own->SizeDelta != before) Rebuild();
    }
}

} // namespace engine::ui

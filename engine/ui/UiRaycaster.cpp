/*
 * Finds the interface objects under a point by walking each enabled root canvas depth first,
 * numbering objects in drawing order and then sorting the hits topmost first. RaycastAll does the
 * walk, and the other point queries are built on its result, so they agree on what is on top.
 * Nothing is kept between calls: each query walks the scenes again and sees their current state.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
namespace {

struct Hit {
    scene::SceneObject* Object;
    int Sorting;
    size_t DrawIndex;
};

bool IsTarget(const scene::SceneObject& object) {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled() && graphic->RaycastTarget) return true;
    }
    const auto* button = object.GetComponent<Button>();
    if (button != nullptr && button->IsEnabled()) return true;
    const auto* press = object.GetComponent<PointerPressHandler>();
    return press != nullptr && press->IsEnabled();
}

// Depth first in drawing order; a branch whose groups stop raycasts is skipped whole.
void Collect(scene::SceneObject& object, int sorting, const glm::vec2& point, size_t& drawIndex, std::vector<Hit>& hits) {
    if (!object.IsActiveInHierarchy()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled() && !group->BlocksRaycasts) return;
    }
    // An enabled nested canvas replaces the sorting order for its own object and everything below
    // it. The parameter is passed by value, so siblings keep the order of the parent.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
        sorting = canvas->GetEffectiveSortingOrder();
    }
    // Shared by reference across all canvases of one raycast and raised before the children are
    // visited, so a child gets a higher index than its parent.
    ++drawIndex;
    if (IsTarget(object)) {
        if (const auto* rect = object.GetComponent<RectTransform>(); rect != nullptr && rect->GetWorldRect().Contains(point)) {
            hits.push_back({&object, sorting, drawIndex});
        }
    }
    // Children are visited even when this rectangle misses the point, so a child that sticks out
    // of its parent can still be hit.
    for (const auto& child : object.GetChildren()) Collect(*child, sorting, point, drawIndex, hits);
}

} // namespace

std::vector<Canvas*> UiRaycaster::GetRootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _scenes->FindComponents<Canvas>()) {
        if (canvas->IsEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    // Stable, so canvases with equal sorting orders stay in the order the scenes gave them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    return roots;
}

std::vector<scene::SceneObject*> UiRaycaster::RaycastAll(const glm::vec2& screenPoint) const {
    std::vector<Hit> hits;
    size_t drawIndex = 0;
    for (Canvas* canvas : GetRootCanvases()) {
        // Groups above the canvas object still count.
        const scene::SceneObject& object = canvas->GetObject();
        // Starts at the parent because Collect checks the groups on the canvas object itself.
        if (object.GetParent() != nullptr && !CanvasGroup::BlocksRaycastsAt(*object.GetParent())) continue;
        Collect(canvas->GetObject(), canvas->SortingOrder, screenPoint, drawIndex, hits);
    }
    // Sorting order decides first, drawing index second: hits of (0, 5), (1, 2) and (0, 7) come
    // out as (1, 2), (0, 7), (0, 5).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.Sorting != b.Sorting ? a.Sorting > b.Sorting : a.DrawIndex > b.DrawIndex;
    });
    std::vector<scene::SceneObject*> objects;
    objects.reserve(hits.size());
    for (const Hit& hit : hits) objects.push_back(hit.Object);
    return objects;
}

bool UiRaycaster::IsPointerOverUI(const glm::vec2& screenPoint) const { return !RaycastAll(screenPoint).empty(); }

Button* UiRaycaster::GetButtonAt(const glm::vec2& screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts, so an unrelated object lying over a button hides it. A hit on
    // an icon inside a button climbs to that button, and a disabled button is passed over on the
    // way up.
    for (const scene::SceneObject* o = hits.front(); o != nullptr; o = o->GetParent()) {
        if (auto* button = o->GetComponent<Button>(); button != nullptr && button->IsEnabled()) return button;
        const auto* canvas = o->GetComponent<Canvas>();
        // Tested after the button, so a button on the root canvas object itself is found, but none
        // above it.
        if (canvas != nullptr && canvas->IsRootCanvas()) break;
    }
    return nullptr;
}

} // namespace engine::ui

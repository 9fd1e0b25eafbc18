/*
 * Folds the enabled groups on an object and its ancestors into one alpha or flag. Each query
 * starts from the neutral value, 1 or true, which is also the answer when no enabled group is
 * found.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {
namespace {

// Calls f for each enabled group from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const scene::SceneObject& object, F&& f) {
    for (const scene::SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            f(*group);
            // Only noted here, so other groups on the same object still count before the walk
            // ends. A disabled group is skipped above, so its flag cannot end the walk.
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const scene::SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) { alpha *= g.Alpha; });
    return alpha;
}

bool CanvasGroup::IsInteractable(const scene::SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&interactable](const CanvasGroup& g) { interactable = interactable && g.Interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const scene::SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts; });
    return blocks;
}

} // namespace engine::ui

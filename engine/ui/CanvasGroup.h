#pragma once
#include "engine/scene/Component.h"

#include <memory>

namespace engine::scene {
class SceneObject;
}

namespace engine::ui {

// Fades and locks a whole branch of the interface. Nested groups multiply their alpha and AND their
// flags, up to a group that ignores its parents.
class CanvasGroup final : public scene::Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // What the groups on the object and its parents make of it (an enabled group counts).
    [[nodiscard]] static float EffectiveAlpha(const scene::SceneObject& object);
    [[nodiscard]] static bool IsInteractable(const scene::SceneObject& object);
    [[nodiscard]] static bool BlocksRaycastsAt(const scene::SceneObject& object);

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<CanvasGroup>(*this);
    }
};

} // namespace engine::ui

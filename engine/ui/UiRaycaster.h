#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace engine::scene {
class SceneManager;
class SceneObject;
}

namespace engine::ui {

class Button;
class Canvas;

// Answers what interface element is under a screen point, looking through the active root
// canvases of the persistent and the loaded scenes. Hit are active objects with an enabled graphic
// that is a raycast target, or an enabled button or press handler, whose rectangle holds the point and whose canvas
// groups block raycasts. Topmost first: higher canvas sorting order, then later in drawing order
// (children over their parent, later siblings over earlier ones).
class UiRaycaster {
public:
    explicit UiRaycaster(const scene::SceneManager& scenes) : _scenes(&scenes) {}

    // Every hit object, topmost first.
    [[nodiscard]] std::vector<scene::SceneObject*> RaycastAll(const glm::vec2& screenPoint) const;
    [[nodiscard]] bool IsPointerOverUI(const glm::vec2& screenPoint) const;
    // The button that owns the topmost hit (on the hit object or a parent), interactable or not;
    // null when the topmost hit belongs to no button.
    [[nodiscard]] Button* GetButtonAt(const glm::vec2& screenPoint) const;
    // Root canvases, in the order the raycast meets them last to first (drawing order).
    [[nodiscard]] std::vector<Canvas*> GetRootCanvases() const;

private:
    const scene::SceneManager* _scenes;
};

} // namespace engine::ui

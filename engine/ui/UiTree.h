#pragma once
#include <string>
#include <string_view>

namespace engine::scene {
class SceneManager;
class SceneObject;
}

namespace engine::ui {

// The object at "Canvas/Window/Button": the first segment names a root canvas's object (active or
// not; the persistent scene first, then the loaded ones), the rest its children. Null when absent.
[[nodiscard]] scene::SceneObject* FindUiObject(scene::SceneManager& scenes, std::string_view path);
// The path of an object from its root canvas, or its name chain from the scene root outside a canvas.
[[nodiscard]] std::string GetUiPath(const scene::SceneObject& object);

} // namespace engine::ui

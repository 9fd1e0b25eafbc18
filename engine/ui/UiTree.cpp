/*
 * Converts between interface objects and slash-separated paths. FindUiObject matches the first
 * segment to a canvas object, scene by scene, and leaves the rest to the transform search, while
 * GetUiPath climbs the parents and puts their names in front.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace engine::ui {
namespace {

scene::SceneObject* FindRoot(const scene::Scene& scene, std::string_view name) {
    // Root canvases are usually scene roots; a canvas deeper down is found by its object name too.
    for (const auto& object : scene.GetObjects()) {
        if (object->GetName() == name && object->GetComponent<Canvas>() != nullptr) return object.get();
    }
    for (scene::SceneObject* object : scene.GetAllObjects()) {
        const auto* canvas = object->GetComponent<Canvas>();
        if (object->GetName() == name && canvas != nullptr && canvas->IsRootCanvas()) return object;
    }
    return nullptr;
}

} // namespace

scene::SceneObject* FindUiObject(scene::SceneManager& scenes, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "Canvas/Window/Button" splits into "Canvas" and "Window/Button". Without a slash the whole
    // path is the root name and the canvas object itself is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::vector<const scene::Scene*> order{&scenes.GetPersistentScene()};
    for (const auto& loaded : scenes.GetLoadedScenes()) order.push_back(loaded.get());
    for (const scene::Scene* scene : order) {
        scene::SceneObject* root = FindRoot(*scene, rootName);
        if (root == nullptr) continue;
        if (rest.empty()) return root;
        // A matching canvas that lacks the rest of the path does not end the search; the next
        // scene may hold a canvas of the same name.
        if (scene::Transform* found = root->GetTransform().Find(rest)) return &found->GetObject();
    }
    return nullptr;
}

std::string GetUiPath(const scene::SceneObject& object) {
    std::string path = object.GetName();
    for (const scene::SceneObject* o = &object; o->GetParent() != nullptr; o = o->GetParent()) {
        const auto* canvas = o->GetComponent<Canvas>();
        // Names above the root canvas are left out: a button in a canvas under "Holder" reads
        // "Canvas/Button".
        if (canvas != nullptr && canvas->IsRootCanvas()) break;
        path = o->GetParent()->GetName() + "/" + path;
    }
    return path;
}

} // namespace engine::ui

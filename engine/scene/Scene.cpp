#include "engine/scene/Scene.h"

#include <stdexcept>

namespace engine::scene {

void SceneObject::AwakeAll() {
    if (_awoken) return;
    _awoken = true;
    // Index loop: a hook may add components to its own object.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Awake();
}

void SceneObject::DestroyAll() {
    for (auto it = _components.rbegin(); it != _components.rend(); ++it) (*it)->OnDestroy();
}

Scene::~Scene() { Unload(); }

SceneObject& Scene::CreateObject(std::string name) {
    _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *_objects.back();
    if (_awoken) object.AwakeAll();
    return object;
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object->GetName() == name) return object.get();
    }
    return nullptr;
}

void Scene::Awake() {
    if (_awoken) return;
    _awoken = true;
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->AwakeAll();
}

void Scene::Unload() {
    if (_unloaded) return;
    _unloaded = true;
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) (*it)->DestroyAll();
    _objects.clear();
}

} // namespace engine::scene

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>


namespace engine::scene {

void SceneObject::AwakeAll() {
    if (_awoken) return;
    _awoken = true;
    // Index loop: a hook may add components to its own object.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Awake();
}

void SceneObject::UpdateAll() {
    for (size_t i = 0; i < _components.size() && _active; ++i) {
        Component& component = *_components[i];
        if (!component._started) {
            component._started = true;
            component.Start();
        }
        component.Update();
    }
}

void SceneObject::LateUpdateAll() {
    for (size_t i = 0; i < _components.size() && _active; ++i) {
        if (_components[i]->_started) _components[i]->LateUpdate();
    }
}

void SceneObject::FixedUpdateAll() {
    for (size_t i = 0; i < _components.size() && _active; ++i) {
        if (_components[i]->_started) _components[i]->FixedUpdate();
    }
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

std::unique_ptr<SceneObject> Scene::ReleaseObject(SceneObject& object) {
    const auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == _objects.end()) throw std::logic_error("The object is not in scene " + _name);
    auto released = std::move(*it);
    _objects.erase(it);
    return released;
}

void Scene::AdoptObject(std::unique_ptr<SceneObject> object) {
    object->SetScene(*this);
    _objects.push_back(std::move(object));
    if (_awoken) _objects.back()->AwakeAll();
}

void Scene::Update() {
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->UpdateAll();
}

void Scene::LateUpdate() {
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->LateUpdateAll();
}

void Scene::FixedUpdate() {
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->FixedUpdateAll();
}

void Scene::Unload() {
    if (_unloaded) return;
    _unloaded = true;
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) (*it)->DestroyAll();
    _objects.clear();
}

} // namespace engine::scene

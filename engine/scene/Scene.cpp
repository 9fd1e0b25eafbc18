#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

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

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) { _persistent->Awake(); }

SceneManager::~SceneManager() {
    UnloadActiveScene();
    _persistent.reset();
}

void SceneManager::RegisterBuilder(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return _builders.find(name) != _builders.end(); }

std::vector<std::string> SceneManager::GetSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

Scene& SceneManager::LoadScene(std::string_view name) {
    const auto it = _builders.find(name);
    if (it == _builders.end()) throw std::invalid_argument("Unknown scene: " + std::string(name));
    UnloadActiveScene();
    _active = std::make_unique<Scene>(std::string(name));
    it->second(*_active);
    _active->Awake();
    return *_active;
}

void SceneManager::UnloadActiveScene() {
    if (!_active) return;
    _active->Unload();
    _active.reset();
}

std::string SceneManager::GetActiveSceneName() const { return _active ? _active->GetName() : std::string(); }

} // namespace engine::scene

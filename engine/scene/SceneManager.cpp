#include "engine/scene/SceneManager.h"

#include <stdexcept>

namespace engine::scene {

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

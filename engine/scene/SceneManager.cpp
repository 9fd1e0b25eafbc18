#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine::scene {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) { _persistent->Awake(); }

SceneManager::~SceneManager() {
    UnloadAllScenes();
    _persistent->Unload();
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
    UnloadAllScenes();
    _loaded.push_back(std::make_unique<Scene>(std::string(name)));
    Scene& scene = *_loaded.back();
    _active = &scene;
    it->second(scene);
    scene.Awake();
    NotifyLoaded(scene);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto progress = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        core::Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        progress->_done = true;
        return progress;
    }
    _operations.push_back({Operation::Kind::Load, std::string(name), progress});
    return progress;
}

Scene& SceneManager::CreateScene(std::string name) {
    _loaded.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *_loaded.back();
    scene.Awake();
    return scene;
}

void SceneManager::SetActiveScene(Scene& scene) { _active = &scene; }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (GetSceneByName(name) == nullptr) return nullptr;
    auto progress = std::make_shared<AsyncOperation>();
    _operations.push_back({Operation::Kind::Unload, std::string(name), progress});
    return progress;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssetsAsync() {
    auto progress = std::make_shared<AsyncOperation>();
    _operations.push_back({Operation::Kind::UnloadAssets, {}, progress});
    return progress;
}

void SceneManager::Unload(Scene& scene) {
    scene.Unload();
    if (_active == &scene) _active = nullptr;
    _loaded.erase(std::remove_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; }),
                  _loaded.end());
    if (_active == nullptr && !_loaded.empty()) _active = _loaded.back().get();
}

void SceneManager::UnloadActiveScene() {
    if (_active) Unload(*_active);
}

void SceneManager::UnloadAllScenes() {
    while (!_loaded.empty()) Unload(*_loaded.back());
    _active = nullptr;
}

std::string SceneManager::GetActiveSceneName() const { return _active ? _active->GetName() : std::string(); }

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->GetName() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    Scene& from = object.GetScene();
    if (&from == _persistent.get()) return;
    _persistent->AdoptObject(from.ReleaseObject(object));
}

void SceneManager::NotifyLoaded(Scene& scene) {
    OnSceneLoaded.Emit(scene);
}

void SceneManager::ProcessOperations() {
    auto operations = std::move(_operations);
    _operations.clear();
    for (auto& operation : operations) {
        switch (operation.Kind) {
        case Operation::Kind::Load:
            LoadScene(operation.SceneName);
            break;
        case Operation::Kind::Unload:
            if (Scene* scene = GetSceneByName(operation.SceneName)) Unload(*scene);
            break;
        case Operation::Kind::UnloadAssets:
            for (auto& handler : _unusedAssetsHandlers) handler();
            break;
        }
        operation.Progress->_done = true;
    }
}

template <class F>
void SceneManager::ForEachScene(F&& f) {
    f(*_persistent);
    // Index loop: a component may create a scene while it is updated.
    for (size_t i = 0; i < _loaded.size(); ++i) f(*_loaded[i]);
}

void SceneManager::UpdateScenes() {
    ForEachScene([](Scene& scene) { scene.Update(); });
}

void SceneManager::LateUpdateScenes() {
    ForEachScene([](Scene& scene) { scene.LateUpdate(); });
}

void SceneManager::FixedUpdateScenes() {
    ForEachScene([](Scene& scene) { scene.FixedUpdate(); });
}

void SceneManager::EndFrame() {
    ForEachScene([](Scene& scene) { scene.EndFrame(); });
}

std::vector<SceneObject*> SceneManager::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> found = _persistent->FindObjectsWithTag(tag, includeInactive);
    for (const auto& scene : _loaded) {
        auto more = scene->FindObjectsWithTag(tag, includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

SceneObject* SceneManager::FindObjectWithTag(std::string_view tag) const {
    const auto found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace engine::scene

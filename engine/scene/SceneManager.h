#pragma once
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::scene {

// Scenes are built in code by a builder registered under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Replaces an earlier builder of the same name.
    void RegisterBuilder(std::string name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetSceneNames() const;

    // Unloads the active scene, builds the named one, awakes it and makes it active.
    // An unknown name throws std::invalid_argument.
    Scene& LoadScene(std::string_view name);
    void UnloadActiveScene();

    [[nodiscard]] Scene* GetActiveScene() const { return _active.get(); }
    [[nodiscard]] std::string GetActiveSceneName() const;

    // Objects that outlive every scene load (the project context, the loading screen).
    [[nodiscard]] Scene& GetPersistentScene() { return *_persistent; }

private:
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
};

} // namespace engine::scene

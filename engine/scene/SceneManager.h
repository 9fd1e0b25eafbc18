#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene {

// Scenes are built in code by a builder registered under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;

// The loaded scenes, the active one, and loading and unloading by name. Asynchronous operations
// are carried out by ProcessOperations at the start of a later frame, in the order asked.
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

    // Single mode, at once: unloads every loaded scene (newest first), builds the named one, awakes
    // it, makes it active and raises OnSceneLoaded. An unknown name throws
    // std::invalid_argument and changes nothing.
    Scene& LoadScene(std::string_view name);
    // The same at the next ProcessOperations. An unknown name completes the operation at once
    // with an error logged and nothing unloaded.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // A new empty scene loaded beside the others (not active until SetActiveScene).
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    // Unloads the loaded scene of that name at the next ProcessOperations; null when none is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Runs the unused-asset handlers at the next ProcessOperations.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();
    void AddUnusedAssetsHandler(std::function<void()> handler) { _unusedAssetsHandlers.push_back(std::move(handler)); }

    void UnloadActiveScene();
    void UnloadAllScenes();

    [[nodiscard]] Scene* GetActiveScene() const { return _active; }
    [[nodiscard]] std::string GetActiveSceneName() const;
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& GetLoadedScenes() const { return _loaded; }

    // Objects that outlive every scene load (the project context, the loading screen).
    [[nodiscard]] Scene& GetPersistentScene() { return *_persistent; }
    // Moves a root object of a loaded scene into the persistent scene; already persistent: nothing.
    void DontDestroyOnLoad(SceneObject& object);

    // Raised by LoadScene and each completed asynchronous load, once the scene is active.
    core::Signal<Scene&> OnSceneLoaded;

    // Frame steps, called by the application.
    void ProcessOperations();
    void UpdateScenes();
    void LateUpdateScenes();
    void FixedUpdateScenes();
    // Deferred destruction of every scene's objects.
    void EndFrame();

    // Active objects with the tag (inactive ones too when asked) in the persistent, then the loaded scenes.
    [[nodiscard]] std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    // The first active object with the tag, or null.
    [[nodiscard]] SceneObject* FindObjectWithTag(std::string_view tag) const;

    // Every component of type T in the persistent and the loaded scenes; objects inactive in the
    // hierarchy only when asked.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found = _persistent->FindComponents<T>(includeInactive);
        for (const auto& scene : _loaded) {
            auto more = scene->FindComponents<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

private:
    struct Operation {
        enum class Kind { Load, Unload, UnloadAssets } Kind;
        std::string SceneName;
        std::shared_ptr<AsyncOperation> Progress;
    };

    template <class F>
    void ForEachScene(F&& f);
    void Unload(Scene& scene);
    void NotifyLoaded(Scene& scene);

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene* _active = nullptr;
    std::vector<Operation> _operations;
    std::vector<std::function<void()>> _unusedAssetsHandlers;
};

} // namespace engine::scene

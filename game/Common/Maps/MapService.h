#pragma once
#include "Common/Configs/MapConfig.h"
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <string>

namespace Common::Maps {

// Every switch between the game's scenes: behind the loading screen, through an empty scene that
// lets the old one's memory go, then the new scene.
class MapService {
public:
    static constexpr const char* IntermediateSceneName = "IntermediateScene";

    using Deps = engine::di::Deps<Infrastructure::ICoroutineRunner, engine::scene::SceneManager>;
    MapService(Infrastructure::ICoroutineRunner& coroutineRunner, engine::scene::SceneManager& scenes)
        : _coroutineRunner(coroutineRunner), _scenes(scenes) {}

    bool LoadScene(const Configs::MapConfig& config, bool autoHideLoadingScreen);
    // False, and nothing starts, while a switch is in progress.
    bool LoadNewScene(const std::string& sceneName, bool autoHideLoadingScreen,
                      std::function<void()> onSceneLoaded = {});
    [[nodiscard]] bool IsSwitching() const { return _loadNewSceneCoroutine.IsValid(); }

private:
    engine::core::Routine LoadNewSceneCoroutine(std::string sceneName, bool autoHideLoadingScreen,
                                                std::function<void()> onSceneLoaded);

    Infrastructure::ICoroutineRunner& _coroutineRunner;
    engine::scene::SceneManager& _scenes;
    engine::core::RoutineHandle _loadNewSceneCoroutine;
};

} // namespace Common::Maps

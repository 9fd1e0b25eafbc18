/*
 * Runs one scene switch at a time as a coroutine, with an empty scene active between the old scene
 * and the new one. The routine handle doubles as the busy flag: LoadNewScene sets a placeholder
 * before starting, and the routine clears it near its end, which is what lets the next switch in.
 */
#include "Common/Maps/MapService.h"

#include "Loading/UI_LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Common::Maps {

using engine::core::WaitForSecondsRealtime;
using engine::core::WaitUntil;

bool MapService::LoadScene(const Configs::MapConfig& config, bool autoHideLoadingScreen) {
    return LoadNewScene(config.SceneName, autoHideLoadingScreen);
}

bool MapService::LoadNewScene(const std::string& sceneName, bool autoHideLoadingScreen,
                              std::function<void()> onSceneLoaded) {
    if (IsSwitching()) {
        engine::core::Log::Warning("A scene switch is in progress; the switch to " + sceneName + " is refused");
        return false;
    }
    // The handle is taken before the routine's first wait returns, so the routine can clear it.
    _loadNewSceneCoroutine = engine::core::RoutineHandle{~std::uint64_t{0}};
    const auto handle = _coroutineRunner.StartCoroutine(
        LoadNewSceneCoroutine(sceneName, autoHideLoadingScreen, std::move(onSceneLoaded)));
    // A routine that ran to its end inside StartCoroutine has already cleared the placeholder;
    // storing the returned handle then could leave the service marked busy with nothing left to
    // clear it.
    if (_loadNewSceneCoroutine.IsValid()) _loadNewSceneCoroutine = handle;
    return true;
}

// The arguments are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first wait.
engine::core::Routine MapService::LoadNewSceneCoroutine(std::string sceneName, bool autoHideLoadingScreen,
                                                        std::function<void()> onSceneLoaded) {
    Loading::UI_LoadingScreen::Instance(_scenes).Show();

    // Read before the empty scene becomes active; afterwards this would name the empty scene and
    // the old one would stay loaded.
    const std::string oldSceneName = _scenes.GetActiveSceneName();
    auto& intermediate = _scenes.CreateScene(IntermediateSceneName);
    _scenes.SetActiveScene(intermediate);
    const auto unload = _scenes.UnloadSceneAsync(oldSceneName);
    const auto unloaded = [unload] { return unload->IsDone(); };
    if (unload) co_await WaitUntil{unloaded};
    co_await WaitForSecondsRealtime{0.1f};
    const auto assets = _scenes.UnloadUnusedAssetsAsync();
    const auto assetsUnloaded = [assets] { return assets->IsDone(); };
    co_await WaitUntil{assetsUnloaded};
    co_await WaitForSecondsRealtime{0.1f};

    const auto load = _scenes.LoadSceneAsync(sceneName);
    const auto loaded = [load] { return load->IsDone(); };
    co_await WaitUntil{loaded};

    if (autoHideLoadingScreen) Loading::UI_LoadingScreen::Instance(_scenes).Hide();
    // Cleared before the callback runs, so the callback may itself start another switch.
    _loadNewSceneCoroutine = {};
    if (onSceneLoaded) onSceneLoaded();
}

} // namespace Common::Maps

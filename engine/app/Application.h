#pragma once
#include "engine/app/Installer.h"
#include "engine/app/Screen.h"
#include "engine/core/Signal.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::core {
class RoutineRunner;
}
namespace engine::di {
class Container;
}
namespace engine::scene {
class SceneManager;
class SceneObject;
}
namespace engine::storage {
class PreferenceStore;
class Resources;
}

namespace engine::app {

class SceneContext;

// What the platform tells the application about its own state.
enum class AppNotice { FocusLost, FocusGained, Paused, Resumed, Quit };

struct ApplicationOptions {
    std::filesystem::path ResourcesDir;
    std::filesystem::path DataDir;
    // Whether the frame loop runs without a window (tests, CI, autoplay).
    bool Headless = true;
    // Whether the game runs inside its development tools rather than on a player's device: outside
    // services (analytics and the like) stay off there.
    bool IsEditor = true;
};

// The process: platform facilities, the project container and the frame loop.
// Per frame: scene operations and frame-start hooks (notices, input) -> project ticks -> scene
// ticks -> component updates -> routines and tweens -> late ticks -> fixed steps as time allows ->
// frame-end hooks and deferred destruction.
class Application {
public:
    using ProjectInstallerFactory = std::function<IInstaller&(scene::SceneObject& projectObject)>;

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The project installer is made on a persistent object the first time the project is needed.
    void SetProjectInstaller(ProjectInstallerFactory factory) { _projectInstallerFactory = std::move(factory); }

    // Loads the first scene and makes sure the project container has started.
    void Start(std::string_view firstScene);
    // One frame with the given unscaled delta in seconds: the window's step when a front end has
    // set one (it pumps events, runs the game's frame, draws, presents and paces), else the game's
    // frame alone.
    void RunFrame(float unscaledDelta);
    // The game's frame itself, without a window around it.
    void RunGameFrame(float unscaledDelta);
    // A window wraps every frame in its step, which calls RunGameFrame (never RunFrame) once; an
    // empty step goes back to the game's frame alone.
    void SetFrameStep(std::function<void(float unscaledDelta)> step) { _frameStep = std::move(step); }
    // Tears the scenes and then the project down; idempotent.
    void Quit();
    [[nodiscard]] bool IsQuitting() const { return _quit; }
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }

    // Creates and starts the project container once; later calls return it.
    di::Container& EnsureProjectContainer();
    [[nodiscard]] di::Container* GetProjectContainer() const { return _project.get(); }

    [[nodiscard]] scene::SceneManager& Scenes() { return *_scenes; }
    [[nodiscard]] Screen& GetScreen() { return _screen; }
    [[nodiscard]] core::RoutineRunner& Routines() { return *_routines; }
    [[nodiscard]] storage::Resources& GetResources() { return *_resources; }
    [[nodiscard]] storage::PreferenceStore& Preferences() { return *_preferences; }
    [[nodiscard]] const ApplicationOptions& Options() const { return _options; }
    [[nodiscard]] bool IsEditor() const { return _options.IsEditor; }
    [[nodiscard]] long FrameCount() const { return _frames; }

    // Raised by SendNotice, after focus and background are updated. Quit is told once, before
    // anything is torn down.
    core::Signal<AppNotice> OnNotice;
    void SendNotice(AppNotice notice);
    [[nodiscard]] bool HasFocus() const { return _focused; }
    [[nodiscard]] bool IsInBackground() const { return _background; }

    // Keeps a platform facility (input, physics, audio...) alive until the application goes, after
    // the scenes and the project; later layers add theirs without the application knowing them.
    template <class T>
    T& AddFacility(std::unique_ptr<T> facility) {
        T& ref = *facility;
        _facilities.push_back(std::shared_ptr<void>(std::move(facility)));
        return ref;
    }
    // Runs on the project container before the project installer: binds facilities as instances.
    void AddPlatformBinding(std::function<void(di::Container&)> binding) { _platformBindings.push_back(std::move(binding)); }

    void AddFrameStartHook(std::function<void()> hook) { _frameStartHooks.push_back(std::move(hook)); }
    // Right after the routines each frame (tweens).
    void AddAfterRoutinesHook(std::function<void()> hook) { _afterRoutinesHooks.push_back(std::move(hook)); }
    // After each fixed step's ticks and component fixed updates (the physics step).
    void AddFixedStepEndHook(std::function<void()> hook) { _fixedStepEndHooks.push_back(std::move(hook)); }
    void AddFrameEndHook(std::function<void()> hook) { _frameEndHooks.push_back(std::move(hook)); }

    // Scene contexts register while their scene lives so the frame ticks their containers.
    void RegisterSceneContext(SceneContext& context);
    void UnregisterSceneContext(SceneContext& context);

private:
    void BindPlatform(di::Container& container);
    template <class F>
    void ForEachContainer(F&& f);

    ApplicationOptions _options;
    Screen _screen;
    std::unique_ptr<storage::Resources> _resources;
    std::unique_ptr<storage::PreferenceStore> _preferences;
    std::unique_ptr<core::RoutineRunner> _routines;
    std::unique_ptr<scene::SceneManager> _scenes;
    std::unique_ptr<di::Container> _project;
    ProjectInstallerFactory _projectInstallerFactory;
    std::function<void(float)> _frameStep;
    std::vector<SceneContext*> _sceneContexts;
    std::vector<std::shared_ptr<void>> _facilities;
    std::vector<std::function<void(di::Container&)>> _platformBindings;
    std::vector<std::function<void()>> _frameStartHooks;
    std::vector<std::function<void()>> _fixedStepEndHooks;
    std::vector<std::function<void()>> _afterRoutinesHooks;
    std::vector<std::function<void()>> _frameEndHooks;
    bool _focused = true;
    bool _background = false;
    float _fixedAccumulator = 0;
    long _frames = 0;
    bool _quit = false;
    bool _quitRequested = false;
    bool _startingProject = false;
};

} // namespace engine::app

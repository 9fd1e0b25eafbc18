/*
 * Runs one game process: it owns the platform facilities, builds the project container on first
 * need, drives each frame and tears everything down. Scene contexts hang a child container off the
 * project container and register with the application, so each tick phase reaches the project
 * first and then the registered scenes. RunFrame leads to RunGameFrame, directly or through the
 * window's step. Quit ends the scenes before the project container they depend on, and afterwards
 * frames and notices do nothing.
 */
#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace engine::app {

Application::Application(ApplicationOptions options)
    : _options(std::move(options)),
      _resources(std::make_unique<storage::Resources>(_options.ResourcesDir)),
      _preferences(std::make_unique<storage::PreferenceStore>(_options.DataDir / "preferences.json")),
      _routines(std::make_unique<core::RoutineRunner>()),
      _scenes(std::make_unique<scene::SceneManager>()) {
    // Time is reached through static calls and so is shared by the whole process, not held by this
    // object.
    core::Time::Reset();
}

Application::~Application() {
    Quit();
    // Members are destroyed in reverse order of declaration, which would take the facilities
    // before the scene manager, so the scenes are released by hand first.
    _scenes.reset();
    // Facilities go last, newest first: scenes may have used them to the end.
    while (!_facilities.empty()) _facilities.pop_back();
}

void Application::BindPlatform(di::Container& container) {
    container.BindInstance<Application>(*this);
    container.BindInstance<Screen>(_screen);
    container.BindInstance<storage::Resources>(*_resources);
    container.BindInstance<storage::PreferenceStore>(*_preferences);
    container.BindInstance<core::RoutineRunner>(*_routines);
    container.BindInstance<scene::SceneManager>(*_scenes);
    // These run in the order they were added, once, while the project container is built; a
    // binding added after that is not run.
    for (auto& binding : _platformBindings) binding(container);
}

di::Container& Application::EnsureProjectContainer() {
    if (_project) return *_project;
    // Reached when a platform binding or the project installer asks for the project while it is
    // still being filled. Calls made during the container's own Start return at the check above,
    // because _project is set by then.
    if (_startingProject) throw std::logic_error("The project container was asked for while it was being started");
    _startingProject = true;
    auto container = std::make_unique<di::Container>();
    BindPlatform(*container);
    if (_projectInstallerFactory) {
        auto& object = _scenes->GetPersistentScene().CreateObject("ProjectContext");
        _projectInstallerFactory(object).InstallBindings(*container);
    }
    // Published before Start so that services made during it can reach the project.
    _project = std::move(container);
    try {
        _project->Start();
    } catch (...) {
        _startingProject = false;
        throw;
    }
    _startingProject = false;
    return *_project;
}

void Application::Start(std::string_view firstScene) {
    _scenes->LoadScene(firstScene);
    EnsureProjectContainer();
}

template <class F>
void Application::ForEachContainer(F&& f) {
    if (_project) f(*_project);
    // Copy: a tick may load a scene and so unregister a context.
    const auto contexts = _sceneContexts;
    for (SceneContext* context : contexts) {
        // The copy may hold a pointer to a context that an earlier tick in this pass destroyed, so
        // its address is looked up before it is used. A context registered during the pass waits
        // for the next one.
        if (std::find(_sceneContexts.begin(), _sceneContexts.end(), context) == _sceneContexts.end()) continue;
        if (auto* container = context->GetContainer()) f(*container);
    }
}

void Application::RunFrame(float unscaledDelta) {
    if (_quit) return;
    if (_frameStep) {
        _frameStep(unscaledDelta);
    } else {
        RunGameFrame(unscaledDelta);
    }
}

void Application::RunGameFrame(float unscaledDelta) {
    if (_quit) return;
    _scenes->ProcessOperations();
    for (auto& hook : _frameStartHooks) hook();
    // Scene operations and frame-start hooks have already run, so they still see the previous
    // frame's times.
    core::Time::BeginFrame(unscaledDelta);
    ForEachContainer([](di::Container& c) { c.Tick(); });
    _scenes->UpdateScenes();
    _routines->Tick();
    for (auto& hook : _afterRoutinesHooks) hook();
    ForEachContainer([](di::Container& c) { c.LateTick(); });
    _scenes->LateUpdateScenes();

    // Fixed steps follow game time, so none run while the game is paused.
    const float fixedStep = core::Time::FixedDeltaTime();
    // Time left over is carried to the next frame: with a step of 0.25, a remainder of 0.125 and a
    // delta of 0.5 make 0.625, which runs two steps and leaves 0.125.
    _fixedAccumulator += core::Time::DeltaTime();
    int steps = 0;
    const int maxSteps = std::max(1, static_cast<int>(core::Time::MaximumDeltaTime() / fixedStep));
    while (fixedStep > 0 && _fixedAccumulator >= fixedStep && steps < maxSteps) {
        core::Time::BeginFixedStep();
        ForEachContainer([](di::Container& c) { c.FixedTick(); });
        _scenes->FixedUpdateScenes();
        for (auto& hook : _fixedStepEndHooks) hook();
        core::Time::EndFixedStep();
        _fixedAccumulator -= fixedStep;
        ++steps;
    }
    // On reaching the limit the remaining time is dropped, so a slow frame does not leave a
    // backlog for the next ones. With a limit of 4 and a step of 0.25, 1.5 runs four steps and the
    // other 0.5 is lost.
    if (steps == maxSteps) _fixedAccumulator = 0;

    for (auto& hook : _frameEndHooks) hook();
    _scenes->EndFrame();
    ++_frames;
}

void Application::Quit() {
    if (_quit) return;
    // Must come before _quit is set, since SendNotice ignores everything after that.
    SendNotice(AppNotice::Quit);
    _quit = true;
    _scenes->UnloadAllScenes();
    if (_project) _project->Dispose();
    _routines->StopAll();
    _project.reset();
}

void Application::SendNotice(AppNotice notice) {
    if (_quit) return;
    switch (notice) {
    case AppNotice::FocusLost: _focused = false; break;
    case AppNotice::FocusGained: _focused = true; break;
    case AppNotice::Paused: _background = true; break;
    case AppNotice::Resumed: _background = false; break;
    case AppNotice::Quit: break;
    }
    OnNotice.Emit(notice);
}

void Application::RegisterSceneContext(SceneContext& context) { _sceneContexts.push_back(&context); }

void Application::UnregisterSceneContext(SceneContext& context) {
    _sceneContexts.erase(std::remove(_sceneContexts.begin(), _sceneContexts.end(), &context), _sceneContexts.end());
}

SceneContext::SceneContext(Application& application) : _application(application) {}

// Defined here because the header only declares Container, and unique_ptr needs the complete type
// to delete it.
SceneContext::~SceneContext() = default;

void SceneContext::Awake() {
    // A scene may wake before Application::Start gets to its own call, so the project is built
    // here if need be.
    auto& project = _application.EnsureProjectContainer();
    _container = project.CreateChild();
    for (IInstaller* installer : _installers) installer->InstallBindings(*_container);
    _application.RegisterSceneContext(*this);
    _container->Start();
}

void SceneContext::OnDestroy() {
    // Unregistered first, so that no frame phase can tick a container that is being disposed.
    _application.UnregisterSceneContext(*this);
    if (_container) _container->Dispose();
    _container.reset();
}

} // namespace engine::app

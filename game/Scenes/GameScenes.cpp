#include "Scenes/GameScenes.h"

#include "Common/Animators/AnimatorHolderComponent.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Formats/FormatTextRuleData.h"
#include "Infrastructure/BootstrapInstaller.h"
#include "Infrastructure/CoreGameInstaller.h"
#include "Infrastructure/LobbyGameInstaller.h"
#include "Scenes/SceneInterface.h"
#include "UI/UIMain.h"

#include "engine/app/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <memory>

namespace Scenes {
namespace {

using engine::app::Application;
using engine::scene::Scene;

// The camera, the scene's references, its interface and the installer with its context, in that
// order, so the context (made last) is torn down before the installer's own teardown and the
// windows outlive the services that reach them.
template <class TSceneData, class TInstaller>
UI::UIMain& BuildPlayScene(Scene& scene, Application& application, const char* installerName,
                           SceneInterfaceKind interfaceKind) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::scene::Camera>();
    auto& sceneData = scene.CreateObject("SceneData").AddComponent<TSceneData>();
    sceneData.SetMainCamera(&camera);
    auto& uiMain = BuildSceneInterface(scene, sceneData, application.Routines(), interfaceKind);

    auto& installerObject = scene.CreateObject(installerName);
    auto& installer = installerObject.AddComponent<TInstaller>(sceneData);
    installerObject.AddComponent<engine::app::SceneContext>(application).AddInstaller(installer);
    return uiMain;
}

// The white flash that opens a run: it plays once and its closing animation event sends the
// object's entity through the destroy pipeline, which removes the object.
void BuildRunIntroFlash(Scene& scene) {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    controller->States.push_back({"Flash", 0.5F, false, 1, {{1.0F, "Destroy"}}});
    auto& flash = scene.CreateObject("RunIntroFlash");
    auto& animator = flash.AddComponent<engine::animation::Animator>(controller);
    flash.AddComponent<Common::Animators::AnimatorHolderComponent>();
    const engine::scene::ObjectHandle handle(flash);
    animator.AddEventListener([handle](const engine::animation::AnimationEvent& event) {
        if (event.Name != "Destroy" || !handle) return;
        if (auto* entity = handle->GetComponent<Common::Ecs::EntityEcsComponent>()) entity->Destroy();
    });
}

} // namespace

Infrastructure::Platform RegisterGame(Application& application) {
    // Type names of polymorphic config records, before any config is read.
    Common::Formats::RegisterFormatTypes();
    const auto platform = Infrastructure::AttachPlatform(application);

    application.SetProjectInstaller([&application](engine::scene::SceneObject& projectObject) -> engine::app::IInstaller& {
        return projectObject.AddComponent<Infrastructure::BootstrapInstaller>(application.Routines());
    });

    auto& scenes = application.Scenes();
    scenes.RegisterBuilder(LoadingSceneName, [](Scene&) {});
    scenes.RegisterBuilder(GameplaySceneName, [&application](Scene& scene) {
        BuildPlayScene<Common::Ecs::Shared::CoreSceneData, Infrastructure::CoreGameInstaller>(
            scene, application, "CoreGameInstaller", SceneInterfaceKind::Run);
        BuildRunIntroFlash(scene);
    });
    scenes.RegisterBuilder(LobbySceneName, [&application, &tweens = platform.Tweens](Scene& scene) {
        auto& uiMain = BuildPlayScene<Common::Ecs::Shared::LobbySceneData, Infrastructure::LobbyGameInstaller>(
            scene, application, "LobbyGameInstaller", SceneInterfaceKind::Lobby);
        RegisterTooltipCell(uiMain, tweens);
    });
    return platform;
}

} // namespace Scenes

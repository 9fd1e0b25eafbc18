/*
 * Prepares an Application to run the game: type names for config records, the platform, the
 * project installer and a builder for each of the three scenes. RegisterGame creates no scene
 * objects itself but leaves that to the lambdas it registers under the scene names. The two
 * playable scenes share BuildPlayScene for their camera, scene data, interface and installer, then
 * add their own windows and templates to the UIMain it returns. The scene data is the common link:
 * the interface builder writes to it, the installer is constructed with it, and the later build
 * steps receive it.
 */
#include "Scenes/GameScenes.h"

#include "Common/Ads/FakeAdsTemplates.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Core/Cameras/RunCameras.h"
#include "Core/Musics/RunMusic.h"
#include "Core/Parallaxes/ParallaxTemplates.h"
#include "Core/Pauses/UI/PauseWindowTemplates.h"
#include "Common/Purchases/FakeBuyPurchaseTemplate.h"
#include "Core/RunIntroFlash.h"
#include "Core/Shakes/RunShakes.h"
#include "Core/CoreSceneAnchors.h"
#include "Core/RunEnds/RunEndWindows.h"
#include "Common/Formats/FormatTextRuleData.h"
#include "Common/FlightItems/UIFlightItem.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Infrastructure/BootstrapInstaller.h"
#include "Infrastructure/CoreGameInstaller.h"
#include "Infrastructure/LobbyGameInstaller.h"
#include "UI/SceneInterface.h"
#include "UI/Tooltips/TooltipCell.h"
#include "Common/Ecs/Rewards/Hints/RewardHintPanel.h"
#include "Rewards/RewardKinds.h"
#include "Core/Perks/CurrentPerksWindow.h"
#include "Core/PlayerLevels/PerkChoiceTemplates.h"
#include "Rewards/RewardTemplates.h"
#include "UI/UIMain.h"
#include "Core/UI/HealthBars/HealthBarTemplates.h"
#include "Core/UI/StatusEffects/StatusEffectTemplates.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/UI/CoreGame.h"

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/app/SceneContext.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include "Core/Tutorials/AutoBattleIntroductionWindow.h"
#include "Core/UI/FlyTexts/UIFlyView.h"

namespace Scenes {
namespace {

using engine::app::Application;
using engine::scene::Scene;

// The camera, the scene's references, its interface and the installer with its context, in that
// order, so the context (made last) is torn down before the installer's own teardown and the
// windows outlive the services that reach them.
template <class TSceneData, class TInstaller>
::UI::UIMain& BuildPlayScene(Scene& scene, Application& application, const char* installerName,
                           ::UI::SceneInterfaceKind interfaceKind) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::scene::Camera>();
    auto& sceneData = scene.CreateObject("SceneData").AddComponent<TSceneData>();
    sceneData.SetMainCamera(&camera);
    // Needs the scene data to exist already, because it stores the window host and the sounds
    // parent there.
    auto& uiMain = ::UI::BuildSceneInterface(scene, sceneData, application.Routines(), interfaceKind);

    auto& installerObject = scene.CreateObject(installerName);
    // By now the scene data holds its camera, window host and sounds parent, so the installer may
    // rely on them from its constructor on. The run's anchors, cameras and music player are built
    // only after this function has returned.
    auto& installer = installerObject.AddComponent<TInstaller>(sceneData);
    installerObject.AddComponent<engine::app::SceneContext>(application).AddInstaller(installer);
    return uiMain;
}

} // namespace

engine::app::Platform RegisterGame(Application& application) {
    // Type names of polymorphic config records, before any config is read.
    Common::Formats::RegisterFormatTypes();
    Rewards::RegisterRewardTypes();
    const auto platform = engine::app::AttachPlatform(application);

    // The installer is a component of projectObject, so the returned reference is good only while
    // that object keeps it. The lambda refers to the application, which must outlive it.
    application.SetProjectInstaller([&application](engine::scene::SceneObject& projectObject) -> engine::app::IInstaller& {
        return projectObject.AddComponent<Infrastructure::BootstrapInstaller>(application.Routines());
    });

    auto& scenes = application.Scenes();
    // This builder adds nothing, so the loading scene gets no camera, interface or scene installer
    // from here.
    scenes.RegisterBuilder(LoadingSceneName, [](Scene&) {});
    // Tweens is a reference inside Platform, so this capture binds to the tween manager itself and
    // not to the local platform, which is gone once RegisterGame returns. The manager and the
    // application must both outlive the builder.
    scenes.RegisterBuilder(GameplaySceneName, [&application, &tweens = platform.Tweens](Scene& scene) {
        // The Run kind provides holders for health bars and status effects, whose templates are
        // registered below. It provides no tooltips holder, and the tooltip cell is registered
        // only for the lobby.
        auto& uiMain = BuildPlayScene<Common::Ecs::Shared::CoreSceneData, Infrastructure::CoreGameInstaller>(
            scene, application, "CoreGameInstaller", ::UI::SceneInterfaceKind::Run);
        Rewards::RegisterRunRewardWindows(uiMain);
        Common::InventoryCounters::RegisterInventoryCounterTemplate(uiMain.Templates());
        Common::FlightItems::RegisterFlightItemTemplates(uiMain.Templates());
        Core::PlayerLevels::RegisterPerkChoiceWindows(uiMain);
        Core::Perks::RegisterCurrentPerksWindow(uiMain);
        Core::Pauses::UI::RegisterPauseWindows(uiMain);
        Common::Ecs::Rewards::Hints::UI::RegisterRewardHintPanel(uiMain);
        Core::BuildRunIntroFlash(scene);
        Core::RunEnds::RegisterRunEndWindows(uiMain);
        Core::UI::HealthBars::RegisterHealthBarTemplates(uiMain.Templates());
        Core::UI::StatusEffects::RegisterStatusEffectTemplates(uiMain.Templates());
        Core::Tutorials::RegisterAutoBattleIntroductionWindow(uiMain);
        Core::UI::FlyTexts::RegisterFlyTextTemplates(uiMain);
        Core::UI::RegisterCoreGame(uiMain);
        // BuildPlayScene returns only the UIMain, so the scene data is looked up again. The result
        // is dereferenced directly: the name and the component type must match what BuildPlayScene
        // created, and a change to either has to be made in both places.
        auto& sceneData = *scene.FindObject("SceneData")->GetComponent<Common::Ecs::Shared::CoreSceneData>();
        // The battlefield and board first: the cameras, the background and the shakes attach to them.
        Core::BuildCoreSceneAnchors(scene, sceneData);
        Core::AutoBattles::UI::BuildAutoBattleInfoPanel(uiMain.GetObject(), sceneData);
        Core::Cameras::BuildRunCameras(scene, sceneData);
        Core::Musics::BuildRunMusicPlayer(scene, sceneData);
        Core::Parallaxes::BuildSpawnParallaxPoint(scene, sceneData);
        // Last: the roots it shakes must exist.
        Core::Shakes::AddRunShakeEffects(scene, tweens);
    });
    // Follows the same pattern with the lobby's scene data and installer. The order matters less
    // here than in the run: there are no anchors for later steps to attach to, only the parallax
    // point, which takes the scene data.
    scenes.RegisterBuilder(LobbySceneName, [&application, &tweens = platform.Tweens](Scene& scene) {
        auto& uiMain = BuildPlayScene<Common::Ecs::Shared::LobbySceneData, Infrastructure::LobbyGameInstaller>(
            scene, application, "LobbyGameInstaller", ::UI::SceneInterfaceKind::Lobby);
        ::UI::Tooltips::RegisterTooltipCell(uiMain, tweens);
        Rewards::RegisterLobbyRewardWindows(uiMain);
        Common::InventoryCounters::RegisterInventoryCounterTemplate(uiMain.Templates());
        Common::FlightItems::RegisterFlightItemTemplates(uiMain.Templates());
        Core::Parallaxes::BuildSpawnParallaxPoint(
            scene, *scene.FindObject("SceneData")->GetComponent<Common::Ecs::Shared::LobbySceneData>());
        Common::Ecs::Rewards::Hints::UI::RegisterRewardHintPanel(uiMain);
        Common::Ads::RegisterFakeAdsWindows(uiMain);
        Common::Purchases::RegisterFakeBuyPurchaseWindow(uiMain);
    });
    // The caller's Platform refers to the same tween manager that the builders captured.
    return platform;
}

} // namespace Scenes

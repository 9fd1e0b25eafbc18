/*
 * Assembles the lobby scene: it binds the lobby's services into the scene container, supplies the
 * lobby's shared data and lists the systems of its update group. InstallBindings drives it all,
 * and the base class calls back into CreateSharedData while making the world and into UpdateOrder
 * while setting up the systems. Services therefore have to be bound between those two steps, and
 * the list in UpdateOrder is also the order in which the systems run.
 */
#include "Infrastructure/LobbyGameInstaller.h"

#include "Core/Levels/CurrentLevelInformationPanel.h"
#include "Core/Levels/LevelUtils.h"

#include "Common/Ads/FakeAdsServices.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/FakeBuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Purchases/PurchaseRewardViewService.h"
#include "Common/Ecs/NewTag.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/RewardAnimationFeature.h"
#include "Common/Tutorials/TutorialCanvasBlackoutService.h"
#include "Common/Tutorials/TutorialService.h"
#include "Core/Conditions/SceneConditionService.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"
#include "Rewards/RewardService.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Rewards/RewardsWindowService.h"
#include "UI/Tooltips/AdsNotReadyTooltipService.h"
#include "UI/Tooltips/TooltipsHudService.h"

#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "Core/Parallaxes/LobbyParallaxService.h"
#include "Core/Parallaxes/ParallaxSystems.h"
#include "Core/Parallaxes/ParallaxTemplates.h"

#include "engine/scene/TemplateRegistry.h"

namespace Infrastructure {

using namespace Common::Ecs::Shared;

void LobbyGameInstaller::InstallBindings(engine::di::Container& container) {
    BindScenePlumbing(container);
    // Needs the shared data provider from the line above, and calls CreateSharedData below.
    CreateWorld(container);
    // Ads and store substitutes: idle on a device, where their events never come.
    container.BindInterfacesAndSelf<Common::Ads::FakeInterstitialAdsService>();
    container.BindInterfacesAndSelf<Common::Ads::FakeRewardedAdsService>();
    container.BindInterfacesAndSelf<Common::Purchases::PurchaseRewardViewService>();
    container.BindInterfacesAndSelf<Common::Purchases::FakeBuyPurchaseService>();
    // Bound under its interface, so users ask for IConditionService and the implementation can
    // change without touching them.
    container.BindInterfaceTo<Core::Conditions::IConditionService, Core::Conditions::SceneConditionService>();
    // Rewards (chests, adventure and run start join this group).
    container.BindInterfaceTo<Rewards::IRewardService, Rewards::SceneRewardService>();
    container.Bind<Rewards::RewardViewService>();
    container.BindInterfacesAndSelf<Rewards::RewardsWindowService>();
    // Interface (the lobby's windows and their services join this group).
    container.BindInterfacesAndSelf<Core::Levels::CurrentLevelInformationPanelService>();
    container.BindInterfacesAndSelf<Common::FlightItems::FlightItemsService>();
    container.Bind<Common::Ecs::Rewards::Hints::UI::RewardHintService>();
    container.Bind<Common::Ecs::Rewards::Hints::UI::RewardHintPanelService>();
    // Parallax.
    Core::Parallaxes::RegisterParallaxTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    // The registry resolved just above comes from BindScenePlumbing, so the templates are
    // registered before any system is made.
    container.Bind<Core::Parallaxes::ParallaxFactory>();
    container.BindInterfacesAndSelf<Core::Parallaxes::LobbyParallaxService>();
    // Tutorials (the lobby's tutorial triggers and tab unlocks join this group).
    container.BindInterfacesAndSelf<Common::Tutorials::TutorialService>();
    container.BindInterfacesAndSelf<Common::Tutorials::TutorialCanvasBlackoutService>();
    // Tooltips (the ads-not-ready tooltip joins them with the ads).
    container.Bind<::UI::Tooltips::TooltipsHudService>();
    container.BindInterfacesAndSelf<::UI::Tooltips::AdsNotReadyTooltipService>();
    // Calls UpdateOrder, which builds the systems from this container. A service that a system's
    // constructor takes has to be bound above this line.
    SetupSystems(container);
    BindInstaller(container, *this);
}

std::shared_ptr<SharedData> LobbyGameInstaller::CreateSharedData(std::unique_ptr<engine::ecs::World> world) {
    // The world's ownership moves into the shared data, which keeps only a pointer to the scene
    // data.
    return MakeSharedData<LobbySharedData>(std::move(world), *_sceneData);
}

Common::Ecs::Features::Feature LobbyGameInstaller::UpdateOrder(ISystemFactory& factory, engine::ecs::World& world) {
    using Common::Ecs::Features::ProxyFeature;
    Common::Ecs::Features::Feature order;
    // Stands first so that NewTag is cleared at the start of a pass. A tag added by a system
    // further down stays visible to the systems after it until that pass ends; moved to the end,
    // the clearing would also hide tags from whatever looks at them between passes.
    ProxyFeature::DelHere<Common::Ecs::NewTag>(order, world);
    // [::UI::UIInitSystem<UILobby> goes here once the lobby's main window exists]
    ProxyFeature::Add(order, factory.Create<RegisterMapObjectsSystem>());
    // The feature object is a temporary that dies at the end of this statement, so the order must
    // not rely on the feature itself staying alive.
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Commons::CommonFeature>());
    // Runs ahead of the reward animation and the parallax, so anything those two leave for it
    // waits until the next pass.
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Destroy::DestroyFeature>());
    // The lobby's interface: [the energy feature goes here], then the flying rewards.
    ProxyFeature::Add(order, *factory.CreateFeature<Common::InventoryCounters::RewardAnimationFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::Parallaxes::ParallaxFeature>());
    // SetupSystems appends this whole list to the update group and injects it afterwards.
    return order;
}

} // namespace Infrastructure

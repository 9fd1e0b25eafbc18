/*
 * Wires the gameplay scene: it binds the run's services into the scene container, registers the
 * templates they need and lists the ECS systems in the order they take part in a pass. Template
 * registration resolves from the container while bindings are still being added, so a registration
 * call needs its registry bound before it. The world is created near the top and the systems are
 * set up near the end, once the services are bound. The two overrides below supply the scene's
 * shared data and its system order.
 */
#include "Infrastructure/CoreGameInstaller.h"

#include "Common/Audio/AudioButtonService.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/NewTag.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/StateMachines/StateFactory.h"
#include "Common/Tutorials/TutorialCanvasBlackoutService.h"
#include "Common/Tutorials/TutorialService.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/Conditions/SceneConditionService.h"
#include "Core/Perks/CurrentPerksPanelService.h"
#include "Core/Perks/PerkService.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/ExpViewService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Inventories/InventoryService.h"
#include "UI/UIMainService.h"
#include "Core/Musics/AutoBattleMusicService.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindowService.h"
#include "Core/Parallaxes/CoreParallaxService.h"
#include "Core/Pauses/LevelPauseWindowService.h"
#include "Core/Pauses/OpenLevelPauseWindowButton.h"
#include "Core/Parallaxes/ParallaxTemplates.h"
#include "Core/Shakes/ShakeEffectSystem.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"
#include "Rewards/RewardService.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/AutoBattleFeature.h"
#include "Core/AutoBattles/AutoBattleInstaller.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/Units/UnitTemplates.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"
#include "Core/AutoBattles/UI/EndBattleShowRewardService.h"
#include "Core/AutoBattles/UI/ShowBossFightLabelService.h"
#include "Core/CoreDestroyFeature.h"
#include "Core/Quadrels/Bonuses/BonusFactory.h"
#include "Core/Quadrels/Bonuses/BonusService.h"
#include "Core/Quadrels/Bonuses/MonoBonus.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelAnalyticsService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"
#include "Core/Quadrels/CellViewService.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorFactory.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorTemplates.h"
#include "Core/Quadrels/FigureFactory.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/LineCollectors/LineCollector.h"
#include "Core/Quadrels/MoveFigureService.h"
#include "Core/Quadrels/PossibleCompletedLinesService.h"
#include "Core/Quadrels/QuadrelFactory.h"
#include "Core/Quadrels/QuadrelFeature.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelTemplates.h"
#include "Core/Quadrels/Blasts/BombBlastService.h"
#include "Core/Quadrels/Blasts/RocketBlastService.h"
#include "Core/Quadrels/Blasts/BlastFactory.h"
#include "Core/Quadrels/Blasts/BlastTemplates.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"
#include "Core/UI/CoreGame.h"
#include "Core/UI/Services/UIFigureCounterService.h"
#include "Core/UI/Services/UIPlayerLevelBarService.h"
#include "Core/UI/UICoreFeature.h"
#include "UI/UIInitSystem.h"
#include "Core/CoreStateMachines/CoreStateMachineFeature.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/Levels/LevelInventoryRewardService.h"
#include "Core/Levels/LevelService.h"
#include "Core/RunEnds/LeaveLevelService.h"
#include "Core/RunEnds/LevelEndWindowService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Maps/MapService.h"
#include "Core/Levels/LevelUtils.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Inventories/InventoryService.h"

#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/Effects/EffectFeature.h"
#include "Common/Ecs/Inputs/InputFeature.h"
#include "Common/Ecs/Inputs/InteractObjectService.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "engine/scene/TemplateRegistry.h"
#include "Core/Tutorials/AutoBattleIntroductionWindowService.h"
#include "Core/Tutorials/FirstPlaceFigureToFieldTutorialService.h"
#include "Core/Tutorials/PlaceFigureTutorialService.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"

namespace Infrastructure {

using namespace Common::Ecs::Shared;

// The sequence of calls matters in three ways: scene plumbing and templates come first, world
// creation precedes the run's services, and system setup follows them. Services bound with their
// interfaces can also be found through those interfaces, so moving such a line can change the
// order in which they start.
void CoreGameInstaller::InstallBindings(engine::di::Container& container) {
    BindScenePlumbing(container);
    // This resolves from the container at once, during installation, so TemplateRegistry must
    // already be resolvable here. The later template registrations have the same need.
    Core::Parallaxes::RegisterParallaxTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    // Unit templates get the whole container instead of the registry alone, so whatever they
    // resolve from it during this call must be bound by now.
    Core::AutoBattles::Units::RegisterUnitTemplates(container);
    container.Bind<Common::StateMachines::StateFactory>();
    container.BindInterfaceTo<Core::Conditions::IConditionService, Core::Conditions::SceneConditionService>();
    // While this scene is active, the grant command asks the scene container for IRewardService,
    // so this binding decides how rewards are given during a run.
    container.BindInterfaceTo<Rewards::IRewardService, Rewards::SceneRewardService>();
    // The world is made before the run's services are bound, while its systems wait for
    // SetupSystems at the end of this method.
    CreateWorld(container);
    // The run's flow: its level, the battle's progress and switch, the machine and the end windows.
    container.BindInterfacesAndSelf<Core::Levels::LevelService>();
    // Holds the completed battle count that print-run shows next to the level's battle total.
    container.Bind<Core::AutoBattles::AutoBattleProvider>();
    container.Bind<Core::AutoBattles::AutoBattleService>();
    container.BindInterfacesAndSelf<Core::AutoBattles::Units::CharacterService>();
    // The print-run and run-state commands try to resolve this service to tell whether a run
    // exists. Once print-run has found it and a current state, it resolves the level, battle,
    // experience, camera and music services with no fallback, so those bindings must stay together
    // with this one.
    container.Bind<Core::CoreStateMachines::CoreStateMachineService>();
    container.BindInterfacesAndSelf<Core::Levels::LevelInventoryRewardService>();
    container.Bind<Core::RunEnds::LevelWinWindowService>();
    container.Bind<Core::RunEnds::LevelLoseWindowService>();
    container.Bind<Core::RunEnds::LeaveLevelService>();
    // Input.
    container.BindInterfacesAndSelf<Common::Ecs::Inputs::PlayerInputProvider>();
    // The run's views, switched by the state machine's entry hooks.
    container.Bind<Core::Cameras::CoreCamerasService>();
    // Auto battle (the rest of the battle joins this group).
    Core::AutoBattles::BindAutoBattleServices(container);
    // The battle's bindings are split over two helper functions and the lines below, so a new
    // battle service may belong in one of the helpers instead of here.
    Core::AutoBattles::BindBattleSpeedServices(container);
    container.BindInterfacesAndSelf<Core::Musics::AutoBattleMusicService>();
    container.Bind<Core::AutoBattles::UI::AutoBattleLabelsService>();
    container.BindInterfacesAndSelf<Core::AutoBattles::UI::ShowBossFightLabelService>();
    container.Bind<Core::AutoBattles::UI::EndBattleShowRewardService>();
    container.BindInterfacesAndSelf<Core::AutoBattles::UI::AutoBattleInfoPanelService>();
    // Tile-puzzle board (the rest of the board joins this group).
    container.Bind<Common::Ecs::Inputs::InteractObjectService>();
    // Besides the registry this needs AssetProvider, which therefore has to be resolvable during
    // installation and not just when the scene starts.
    Core::Quadrels::RegisterQuadrelTemplates(container.Resolve<engine::scene::TemplateRegistry>(),
                                             container.Resolve<AssetProvider>());
    Core::Quadrels::RegisterLineCollectorTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    container.Bind<Core::Quadrels::QuadrelFieldProvider>();
    // Both template sets above are registered before this factory is bound, so they are in the
    // registry whenever the factory gets built.
    container.Bind<Core::Quadrels::QuadrelFactory>();
    container.Bind<Core::Quadrels::FigureService>();
    container.Bind<Core::Quadrels::FigureFactory>();
    container.Bind<Core::Quadrels::MoveFigureService>();
    // Registration runs immediately and comes ahead of the factory binding below, so a factory
    // built early still finds a filled registry. The figure collector and bonus groups further
    // down keep the same order.
    Core::Quadrels::SpecialFigures::RegisterSpecialFigureTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    container.Bind<Core::Quadrels::SpecialFigures::SpecialFigureFactory>();
    container.Bind<Core::Quadrels::SpecialFigures::BombSpecialFigureService>();
    container.Bind<Core::Quadrels::SpecialFigures::RocketSpecialFigureService>();
    container.BindInterfacesAndSelf<Core::Quadrels::SpecialFigures::SpecialFiguresPanelService>();
    container.Bind<Core::Quadrels::PossibleCompletedLinesService>();
    container.Bind<Core::Quadrels::CellViewService>();
    Core::Quadrels::FigureCollectors::RegisterFigureCollectorTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    container.Bind<Core::Quadrels::FigureCollectors::FigureCollectorFactory>();
    Core::Quadrels::Bonuses::RegisterBonusTemplates(container.Resolve<engine::scene::TemplateRegistry>());
    container.Bind<Core::Quadrels::Bonuses::BonusFactory>();
    container.Bind<Core::Quadrels::Bonuses::BonusService>();
    container.BindInterfacesAndSelf<Core::Quadrels::QuadrelRewards::QuadrelInfoPanelService>();
    container.Bind<Core::Quadrels::QuadrelRewards::QuadrelRewardsService>();
    container.Bind<Core::Quadrels::QuadrelRewards::QuadrelAnalyticsService>();
    container.Bind<Core::Quadrels::QuadrelHintViewService>();
    container.Bind<Core::Quadrels::FigureCellContactsService>();
    container.BindInterfacesAndSelf<Core::Quadrels::QuadrelHintService>();
    // Auto battle (the rest of the battle joins this group).
    container.Bind<Core::Perks::PerkService>();
    // Run player level: started in this order, after the battle and before the interface.
    container.BindInterfacesAndSelf<Core::PlayerLevels::ExpService>();
    // Bound as itself only, unlike its neighbours. If it ever has to be found through an
    // interface, for example to be initialized at start, it needs BindInterfacesAndSelf.
    container.Bind<Core::PlayerLevels::ExpViewService>();
    container.BindInterfacesAndSelf<Core::PlayerLevels::PlayerLevelUpService>();
    // NextLevelRequirement may return null, so users of this service need a case for a run with no
    // further level, as print-run has.
    container.BindInterfacesAndSelf<Core::PlayerLevels::LevelRequirementService>();
    // Run interface (the run's windows and their services join this group).
    container.Bind<Core::UI::FlyTexts::UIFlyViewService>();
    container.BindInterfacesAndSelf<Common::FlightItems::FlightItemsService>();
    container.BindInterfacesAndSelf<Core::UI::Services::UIFigureCounterService>();
    container.BindInterfacesAndSelf<Core::UI::Services::UIPlayerLevelBarService>();
    container.BindInterfacesAndSelf<Core::Pauses::LevelPauseWindowService>();
    container.BindInterfacesAndSelf<Core::Pauses::OpenLevelPauseWindowButtonService>();
    container.Bind<Core::Levels::UI::LeaveLevelConfirmationWindowService>();
    container.BindInterfacesAndSelf<Core::Perks::CurrentPerksPanelService>();
    container.Bind<Core::Perks::CurrentPerksWindowService>();
    container.BindInterfacesAndSelf<Common::Audio::AudioButtonService>();
    container.BindInterfacesAndSelf<Core::Tutorials::AutoBattleIntroductionWindowService>();
    // Tutorials (the run's tutorial triggers join this group).
    container.BindInterfacesAndSelf<Common::Tutorials::TutorialService>();
    // The shared tutorial services are bound ahead of the two tutorials below, so they also come
    // first wherever binding order decides the start order.
    container.BindInterfacesAndSelf<Common::Tutorials::TutorialCanvasBlackoutService>();
    container.BindInterfacesAndSelf<Core::Tutorials::FirstPlaceFigureToFieldTutorialService>();
    container.BindInterfacesAndSelf<Core::Tutorials::PlaceFigureTutorialService>();
    // Reward hints (the equipment item window joins them with the equipment).
    container.Bind<Common::Ecs::Rewards::Hints::UI::RewardHintService>();
    container.Bind<Common::Ecs::Rewards::Hints::UI::RewardHintPanelService>();
    // Parallax.
    container.Bind<Core::Parallaxes::ParallaxFactory>();
    // The matching templates were registered near the top of this method, and ParallaxFeature
    // joins the pass in UpdateOrder, so a change to parallax may touch all three places.
    container.BindInterfacesAndSelf<Core::Parallaxes::CoreParallaxService>();
    // Kept after the service bindings so that the systems and features named in UpdateOrder can
    // take those services as dependencies. A service bound below this line might be missing when a
    // system asks for it.
    SetupSystems(container);
    BindInstaller(container, *this);
}

// Takes ownership of the world and hands it on to the new CoreSharedData, so the caller's pointer
// is empty afterwards. The result is returned as the base type, while the object behind it still
// carries this scene's own data.
std::shared_ptr<SharedData> CoreGameInstaller::CreateSharedData(std::unique_ptr<engine::ecs::World> world) {
    return MakeSharedData<CoreSharedData>(std::move(world), *_sceneData);
}

// Appends to one Feature, which is returned by value; the position of a line is the position of
// its system in the pass. The world is needed just for the DelHere steps, which remove one
// component type at their place in the order.
Common::Ecs::Features::Feature CoreGameInstaller::UpdateOrder(ISystemFactory& factory, engine::ecs::World& world) {
    using Common::Ecs::Features::ProxyFeature;
    Common::Ecs::Features::Feature order;
    // Clearing at the front lets a tag live for the rest of the pass that added it. If a board
    // system tags an entity in pass 5, the systems after it in pass 5 see the tag, and it is gone
    // before anything else runs in pass 6.
    ProxyFeature::DelHere<Common::Ecs::NewTag>(order, world);
    // This and the map object registration are single systems placed ahead of the features, so the
    // features already find their results in the very first pass.
    ProxyFeature::Add(order, factory.Create<::UI::UIInitSystem<Core::UI::CoreGame>>());
    ProxyFeature::Add(order, factory.Create<RegisterMapObjectsSystem>());
    // The result of CreateFeature is dereferenced unchecked, so the factory must be able to
    // deliver each feature type listed here.
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Commons::CommonFeature>());
    // Input precedes the state machine, the battle and the board, so they can react to it in the
    // same pass. Placed after them, it would reach them one pass late.
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Inputs::InputFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::CoreStateMachines::CoreStateMachineFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::AutoBattles::AutoBattleFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::Quadrels::QuadrelFeature>());
    // The destroy features stand between the game rules and the views: what the battle and board
    // give up in this pass is handled before the interface, effects and parallax run.
    ProxyFeature::Add(order, *factory.CreateFeature<Core::CoreDestroyFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Destroy::DestroyFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::UI::UICoreFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Common::Ecs::Effects::EffectFeature>());
    ProxyFeature::Add(order, *factory.CreateFeature<Core::Parallaxes::ParallaxFeature>());
    ProxyFeature::Add(order, factory.Create<Core::Shakes::ShakeEffectSystem>());
    // Contacts of the last physics steps have been seen by every feature of this pass.
    ProxyFeature::DelHere<Common::Ecs::Physics::PhysicTriggerData>(order, world);
    // Contacts are cleared at the end, not at the front like NewTag, because they arrive between
    // passes and an early clear would drop them unread. Contacts gathered between passes 7 and 8
    // are read during pass 8 and removed here, so pass 9 does not handle them twice.
    ProxyFeature::DelHere<Common::Ecs::Physics::PhysicCollisionData>(order, world);
    return order;
}

} // namespace Infrastructure

/*
 * Tells the dependency container which classes make up an auto battle and how they can be looked
 * up. One function covers the battle itself, from effects and units to rounds, actions and status
 * effects; the other covers battle speed. The calls only register types, and Bind differs from
 * BindInterfacesAndSelf in that the latter also exposes the type through its interfaces. Neither
 * function binds AutoBattleService or AutoBattleProvider, which the battle script commands look up
 * in the same scene container.
 */
#include "Core/AutoBattles/AutoBattleInstaller.h"

#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"
#include "Infrastructure/CameraProvider.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleMovements/AddBattleMovementActionService.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectServices.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"
#include "Core/AutoBattles/HitCounters/HitCounterServices.h"
#include "Core/AutoBattles/Stats/StatsService.h"
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"
#include "Core/AutoBattles/UI/EndBattleShowRewardService.h"
#include "Core/AutoBattles/UI/ShowBossFightLabelService.h"
#include "Core/AutoBattles/Units/UnitFactory.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Pauses/PauseService.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/Levels/LevelService.h"
#include "Core/Perks/PerkService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"

namespace Core::AutoBattles {

void BindAutoBattleServices(engine::di::Container& c) {
    c.Bind<BattleStatusEffects::BattleStatusEffectFactory>();
    c.Bind<BattleEffects::BattleEffectFactory>();
    // Bound with its interfaces, so code that knows only an interface can reach it too; the plain
    // Bind calls around it offer the class alone.
    c.BindInterfacesAndSelf<AutoBattleStates::AutoBattleAnalyticsService>();
    c.Bind<Stats::StatsService>();
    c.Bind<Units::UnitFactory>();
    // print-battle probes for this service to tell whether a run is being played, so a scene that
    // binds it should have the other battle services as well.
    c.BindInterfacesAndSelf<AutoBattleStates::IsDuringAutoBattleService>();
    c.Bind<AutoBattleStates::PrepareUnitsSequenceForBattleService>();
    c.Bind<AutoBattleStates::TryEndBattleService>();
    c.Bind<BattleRounds::BattleRoundProvider>();
    c.Bind<AutoBattleStates::PrepareBattleActionsSequenceService>();
    c.Bind<BattleRounds::StartBattleRoundService>();
    c.BindInterfacesAndSelf<BattleRounds::IsDuringBattleRoundService>();
    c.Bind<BattleRounds::TryEndRoundService>();
    c.Bind<BattleMovements::AddBattleMovementActionService>();
    c.Bind<BattleActions::BattleActionFactory>();
    c.Bind<BattleRounds::BattleRoundActionsProvider>();
    c.Bind<BattleRounds::CurrentBattleActionProvider>();
    c.Bind<BattleRounds::NotSuitableActionsService>();
    c.Bind<BattleRounds::SelectBattleActionService>();
    c.Bind<BattleRounds::StartBattleActionService>();
    c.Bind<BattleRounds::UpdateBattleActionService>();
    c.Bind<BattleRounds::EndActionTriggerService>();
    c.Bind<HitCounters::HitDealtTriggerService>();
    c.Bind<HitCounters::HitReceivedTriggerService>();
    // AutoBattleFeature takes this one directly, next to the two bundles at the end of the list,
    // and hands it to the step that checks damage for hit counters.
    c.Bind<HitCounters::AddHitCounterService>();
    c.Bind<BattleStatusEffects::StatusEffectService>();
    c.Bind<BattleStatusEffects::BattleStatusEffectTickService>();
    c.Bind<BattleStatusEffects::BattleStatusEffectEndTickService>();
    // This bundle and the next are what AutoBattleFeature passes to its steps, so a system
    // function gets its services from here and not from the container.
    c.Bind<BattleServices>();
    c.Bind<BattleStatusEffects::StatusEffectSystemServices>();
}

void BindBattleSpeedServices(engine::di::Container& c) {
    // print-battle resolves this without a null check, so a scene with the battle services needs
    // this group too.
    c.BindInterfacesAndSelf<BattleSpeeds::BattleSpeedService>();
    c.BindInterfacesAndSelf<BattleSpeeds::BattleTimeScaleService>();
    c.BindInterfacesAndSelf<BattleSpeeds::BattleSpeedHudService>();
}

} // namespace Core::AutoBattles

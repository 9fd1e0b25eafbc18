/*
 * Carries out the side effects of every step in a core run. Init creates the machine entity in its
 * start phase, posts the first phase change and empties the figure items. After that, each
 * OnChanged body handles one pair of phases by calling services and by placing UI, unit, battle or
 * figure requests in the ECS world. No OnChanged body here posts the next phase change itself. The
 * steps share the world and the saved game state, and some come in pairs, such as showing and
 * hiding a button or starting and ending the minigame.
 */
#include "Core/CoreStateMachines/CoreStateSystems.h"

#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelAnalyticsService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"

#include "Core/Quadrels/QuadrelRequests.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleRequests.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/AutoBattles/Units/UnitFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/Levels/LevelService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/RunEnds/LevelEndWindowService.h"
#include "Core/Tutorials/AutoBattleIntroductionWindowService.h"
#include "Core/UI/Services/UIFigureCounterService.h"
#include "Core/UI/UIRequests.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"
#include "UI/UIMainService.h"

namespace Core::CoreStateMachines {

using Core::UI::UIRequests;

void InitializeCoreStateMachineSystem::Init(engine::ecs::Systems& systems) {
    auto& world = systems.GetWorld();
    // AddNew takes this as an output: the zero is only a starting value, and the next line already
    // needs the new entity's id.
    engine::ecs::Entity machine = 0;
    Common::Ecs::EcsFactory::AddNew<CoreStateMachine>(world, machine);
    // Both branches below ask for a change from StartCoreState, so the machine has to carry that
    // phase first.
    world.GetPool<StartCoreState>().Add(machine);
    auto& tutorial = _gameStateProvider.State().TutorialState;
    if (!tutorial.WasShowAutoBattleIntroduction) {
        // Set when the introduction is asked for, not when its window closes, so a later Init on
        // the same state goes straight to the run-in.
        tutorial.WasShowAutoBattleIntroduction = true;
        _coreStateMachineService.ChangeState<StartCoreState, ShowIntroductionState>();
    } else {
        _coreStateMachineService.ChangeState<StartCoreState, CharacterRunState>();
    }
    // The config may be absent; then there is no item id to look up and the block count stays as
    // it is.
    if (const auto& block = _assetProvider.Settings().BlockConfig) Zero(block->Id);
    // A level without a board has no bomb or rocket ids to read, so those counts are left alone.
    if (_levelService.HasQuadrelConfig()) {
        const auto& board = _levelService.GetQuadrelConfig();
        if (board.BombConfig) Zero(board.BombConfig->Id);
        if (board.RocketConfig) Zero(board.RocketConfig->Id);
    }
}

void InitializeCoreStateMachineSystem::Zero(const std::string& itemId) {
    // Withdraws exactly what is held: with 7 in the inventory it asks for 7, with none it asks for
    // 0.
    _inventoryService.Withdraw(itemId, _inventoryService.GetItemCount(itemId));
}

// No character run is requested here; that waits for the change out of the introduction.
void ChangeStartCoreStateToShowIntroductionState::OnChanged() {
    _coreCamerasService.SetAutoBattleCamera();
    UIRequests::HideUIStartBattleButtonRequest(_world.Value());
    UIRequests::HideUIEndBattleButtonRequest(_world.Value());
    _introductionWindowService.ShowWindow(ShowIntroductionDelay);
}

// Makes the same four calls as the direct change from the start phase, so an edit to how the run
// opens usually belongs in both.
void ChangeShowIntroductionStateToCharacterRunState::OnChanged() {
    _coreCamerasService.SetAutoBattleCamera();
    (void)AutoBattles::Units::UnitRequests::StartCharacterRunRequest(_world.Value());
    UIRequests::HideUIStartBattleButtonRequest(_world.Value());
    UIRequests::HideUIEndBattleButtonRequest(_world.Value());
}

void ChangeStartCoreStateToCharacterRunStateSystem::OnChanged() {
    _coreCamerasService.SetAutoBattleCamera();
    (void)AutoBattles::Units::UnitRequests::StartCharacterRunRequest(_world.Value());
    UIRequests::HideUIStartBattleButtonRequest(_world.Value());
    UIRequests::HideUIEndBattleButtonRequest(_world.Value());
}

void ChangeStartAutoBattleStateToAutoBattleStateSystem::OnChanged() {
    UIRequests::HideUIStartBattleButtonRequest(_world.Value());
    // The switch goes on before the battle service starts, so code set off by that start already
    // finds it on.
    _isDuringAutoBattleService.StartBattle();
    _autoBattleService.StartBattle();
}

void ChangeAutoBattleStateToEndAutoBattleStateSystem::OnChanged() { UIRequests::ShowUIEndBattleButtonRequest(_world.Value()); }

void ChangeEndAutoBattleStateToQuadrelStateSystem::OnChanged() {
    _coreCamerasService.SetQuadrelCamera();
    UIRequests::HideUIEndBattleButtonRequest(_world.Value());
    // The request carries the camera blend time, which ties the spawn to the view change begun
    // above.
    Quadrels::QuadrelRequests::TrySpawnFigureRequest(_assetProvider.Settings().CameraBlendsTime, _world.Value());
    _quadrelInfoPanelService.ShowPlayerLevelBar();
    // Showing the bar and setting its opacity are separate calls; 1 is fully opaque, and the chest
    // below gets the same pair.
    _quadrelInfoPanelService.SetExpCounterAlpha(1);
    _quadrelInfoPanelService.ShowChest();
    _quadrelInfoPanelService.SetChestAlpha(1);
    // The panel can be null; hiding is then skipped and the rest of the change still runs.
    if (auto* panel = _autoBattleInfoPanelService.GetAutoBattleInfoPanel()) panel->HidePanel();
    _quadrelHintService.EndHint();
    _figureCounterService.MoveToQuadrel();
    // The bomb and rocket counters keep the count the battle left until the board is done.
    _specialFiguresPanelService.ShowPanel();
    _specialFiguresPanelService.SetAutoUpdateInventoryCounters(false);
    _quadrelAnalyticsService.StartMinigame();
}

namespace {

// TSide is the component that marks a side, so only entities with both it and IsDuringRun lose
// their run marker.
template <class TSide>
void StopRunning(engine::ecs::World& world) {
    using AutoBattles::Units::IsDuringRun;
    // The matches are copied to a list first, because deleting IsDuringRun takes entities out of
    // the very filter being walked.
    for (const auto entity : Common::Ecs::EcsFactory::ToEntityList(world.Filter<TSide, IsDuringRun>().End())) {
        world.GetPool<IsDuringRun>().Del(entity);
    }
}

} // namespace

void ChangeCharacterRunStateToEnemyRunStateSystem::OnChanged() {
    StopRunning<AutoBattles::Units::Character>(_world.Value());
    (void)AutoBattles::AutoBattleRequests::PrepareBattleRequest(_levelService.GetCurrentDefaultBattleData(), _world.Value());
}

// The start button shown here is hidden again by the change into the battle.
void ChangeEnemyRunStateToStartAutoBattleStateSystem::OnChanged() {
    UIRequests::ShowUIStartBattleButtonRequest(_world.Value());
    StopRunning<AutoBattles::Units::Enemy>(_world.Value());
}

// Mirrors the change to the board: the camera and the figure counter go back, and the minigame
// opened there is closed after the rewards are given.
void ChangeQuadrelStateToQuadrelRewardsStateSystem::OnChanged() {
    _coreCamerasService.SetAutoBattleCamera();
    _quadrelRewardsService.GiveRewards();
    _figureCounterService.MoveToAutoBattle();
    _quadrelAnalyticsService.EndMinigame();
}

void ChangeQuadrelRewardsStateToCharacterRunStateStateSystem::OnChanged() {
    (void)AutoBattles::Units::UnitRequests::StartCharacterRunRequest(_world.Value());
    // Undoes the HidePanel made on the way to the board; a null panel is skipped.
    if (auto* panel = _autoBattleInfoPanelService.GetAutoBattleInfoPanel()) panel->ShowPanel();
}

void ChangeAutoBattleStateToWinGameStateSystem::OnChanged() {
    // Raised before the event is sent, so a saved count of 4 is already 5 when the analytics call
    // runs.
    _gameStateProvider.State().StatisticState.EndCoreSessionCount += 1;
    // Reported before the level is marked done, so the event names the level just won.
    _proxyAnalyticsService.EndCoreSession(Common::Analytics::EndCoreSessionAnalyticsType::Win);
    _levelService.GetLevelState().IsCompleted = true;
    _levelWinWindowService.ShowWindow(_autoBattleProvider.CompletedBattleCount);
}

// Unlike a win, this leaves the level's IsCompleted flag untouched.
void ChangeAutoBattleStateToLoseGameStateSystem::OnChanged() {
    _gameStateProvider.State().StatisticState.EndCoreSessionCount += 1;
    _proxyAnalyticsService.EndCoreSession(Common::Analytics::EndCoreSessionAnalyticsType::Lose);
    _levelLoseWindowService.ShowWindow(_autoBattleProvider.CompletedBattleCount);
}

} // namespace Core::CoreStateMachines

/*
 * Assembles the run's phase machine as an ordered list of systems created by the factory. Other
 * code posts change requests, and the system for that pair of phases applies them on its next
 * pass. Because the systems run in list order, a phase entered early in a pass can be left again
 * by a system further down, while one further up has to wait for the next pass.
 */
#include "Core/CoreStateMachines/CoreStateMachineFeature.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "UI/UIMainService.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStateSystems.h"
#include "Core/Levels/LevelService.h"
#include "Core/RunEnds/LevelEndWindowService.h"
#include "Core/Tutorials/AutoBattleIntroductionWindowService.h"
#include "Core/UI/Services/UIFigureCounterService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelAnalyticsService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

namespace Core::CoreStateMachines {

CoreStateMachineFeature::CoreStateMachineFeature(Infrastructure::ISystemFactory& factory) {
    using Common::Ecs::Features::ProxyFeature;
    // Transitions loop over machine entities and leave requests untouched when there are none, so
    // the machine's setup goes first.
    ProxyFeature::Add(*this, factory.Create<InitializeCoreStateMachineSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeStartCoreStateToShowIntroductionState>());
    ProxyFeature::Add(*this, factory.Create<ChangeShowIntroductionStateToCharacterRunState>());
    // This and the introduction change both leave the start phase. If both are requested for one
    // pass, the introduction wins by its earlier place, and this request is dropped with a
    // warning.
    ProxyFeature::Add(*this, factory.Create<ChangeStartCoreStateToCharacterRunStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeStartAutoBattleStateToAutoBattleStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeAutoBattleStateToEndAutoBattleStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeEndAutoBattleStateToQuadrelStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeCharacterRunStateToEnemyRunStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeEnemyRunStateToStartAutoBattleStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeQuadrelStateToQuadrelRewardsStateSystem>());
    // Closes the loop: after the rewards the character runs on to the next battle.
    ProxyFeature::Add(*this, factory.Create<ChangeQuadrelRewardsStateToCharacterRunStateStateSystem>());
    // Win, lose and the normal end of battle all leave the same phase. When several are requested
    // together, the first in the list applies: the normal end, then the win, then the loss.
    ProxyFeature::Add(*this, factory.Create<ChangeAutoBattleStateToWinGameStateSystem>());
    ProxyFeature::Add(*this, factory.Create<ChangeAutoBattleStateToLoseGameStateSystem>());
}

} // namespace Core::CoreStateMachines

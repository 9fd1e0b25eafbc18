/*
 * Declares the system that sets up the run's state machine and one system for each phase change.
 * Each change class derives from ChangeStateSystem with its From and To phases and puts the
 * effects of that step in OnChanged. Services arrive as constructor references, listed in Deps in
 * the same order, while the ECS world comes through a WorldInject member. Together the changes
 * form a loop of character run, enemy run, battle, board and rewards, which leads back to the
 * character run; a battle can instead lead to the win or lose phase.
 */
#pragma once
#include "Core/CoreStateMachines/ChangeStateSystem.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/WorldInject.h"

namespace Infrastructure {
// Forward declarations are enough in this header, since the classes below only hold references to
// these services. The source file includes the full headers because it calls their methods.
class AssetProvider;
class ICoroutineRunner;
}
namespace UI {
class UIMainService;
}
namespace Core::PlayerLevels {
class PlayerLevelUpService;
}
namespace Inventories {
class InventoryService;
}
namespace Common::Save {
class GameStateProvider;
}
namespace Common::Analytics {
class ProxyAnalyticsService;
}
namespace Core::Quadrels {
class QuadrelHintService;
}
namespace Core::Levels {
class LevelService;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
class AutoBattleService;
}
namespace Core::AutoBattles::AutoBattleStates {
class IsDuringAutoBattleService;
}
namespace Core::Cameras {
class CoreCamerasService;
}
namespace Core::Quadrels::SpecialFigures {
class SpecialFiguresPanelService;
}
namespace Core::Tutorials {
class AutoBattleIntroductionWindowService;
}
namespace Core::RunEnds {
class LevelWinWindowService;
class LevelLoseWindowService;
}
namespace Core::AutoBattles::UI {
class AutoBattleInfoPanelService;
}
namespace Core::UI::Services {
class UIFigureCounterService;
}
namespace Core::Quadrels::QuadrelRewards {
class QuadrelInfoPanelService;
class QuadrelRewardsService;
class QuadrelAnalyticsService;
}

namespace Core::CoreStateMachines {

// Among the systems here only the initializing one holds this service, to post the first change;
// the others react to changes.
class CoreStateMachineService;

// Makes the machine in its start phase, asks for the introduction once a save (else the run-in),
// and zeroes the blocks, bombs and rockets the previous run left.
class InitializeCoreStateMachineSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Inventories::InventoryService, Levels::LevelService,
                                  CoreStateMachineService, Common::Save::GameStateProvider>;
    // Only stores references, so the services must outlive the system. The work waits for Init,
    // which is handed the ECS systems and their world.
    InitializeCoreStateMachineSystem(Infrastructure::AssetProvider& assetProvider, Inventories::InventoryService& inventoryService,
                                     Levels::LevelService& levelService, CoreStateMachineService& coreStateMachineService,
                                     Common::Save::GameStateProvider& gameStateProvider)
        : _assetProvider(assetProvider), _inventoryService(inventoryService), _levelService(levelService),
          _coreStateMachineService(coreStateMachineService), _gameStateProvider(gameStateProvider) {}
    // Adds a new machine entity on every call, so it should run once per world. It posts exactly
    // one change out of the start phase, chosen by the saved tutorial flag.
    void Init(engine::ecs::Systems& systems) override;

private:
    // Reads the held count and withdraws that same amount, so one helper serves blocks, bombs and
    // rockets by their item id.
    void Zero(const std::string& itemId);

    // Gives the block item's id through its settings; the bomb and rocket ids come from the
    // level's board instead.
    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    // Asked whether the level has a board before the board's config is read.
    Levels::LevelService& _levelService;
    CoreStateMachineService& _coreStateMachineService;
    // Written as well as read: Init sets the introduction flag in the state it provides.
    Common::Save::GameStateProvider& _gameStateProvider;
};

// The opening transitions hide both battle buttons; the first run ever opens its introduction.
class ChangeStartCoreStateToShowIntroductionState final : public ChangeStateSystem<StartCoreState, ShowIntroductionState> {
public:
    // Handed to the introduction window's ShowWindow as its delay, so the window does not open in
    // the same moment as the camera change.
    static constexpr float ShowIntroductionDelay = 0.5F;

    using Deps = engine::di::Deps<Cameras::CoreCamerasService, Tutorials::AutoBattleIntroductionWindowService>;
    ChangeStartCoreStateToShowIntroductionState(Cameras::CoreCamerasService& coreCamerasService,
                                                Tutorials::AutoBattleIntroductionWindowService& introductionWindowService)
        : _coreCamerasService(coreCamerasService), _introductionWindowService(introductionWindowService) {}

protected:
    // Sets the battle camera and hides the buttons before it asks for the window. The character
    // stays put until the next change requests the run.
    void OnChanged() override;

private:
    Cameras::CoreCamerasService& _coreCamerasService;
    Tutorials::AutoBattleIntroductionWindowService& _introductionWindowService;
    // Tied to its system through this and filled apart from the constructor's services, so read
    // Value() in OnChanged and not in the constructor.
    engine::ecs::WorldInject _world{this};
};

// One of three ways into the character's run, next to those from the start phase and from the
// rewards. Each needs its own class because the base is chosen by both phases, not by the target
// alone.
class ChangeShowIntroductionStateToCharacterRunState final : public ChangeStateSystem<ShowIntroductionState, CharacterRunState> {
public:
    using Deps = engine::di::Deps<Cameras::CoreCamerasService>;
    explicit ChangeShowIntroductionStateToCharacterRunState(Cameras::CoreCamerasService& coreCamerasService) : _coreCamerasService(coreCamerasService) {}

protected:
    // Repeats the camera and button calls of the change before it, so this step does not depend on
    // what happened during the introduction.
    void OnChanged() override;

private:
    Cameras::CoreCamerasService& _coreCamerasService;
    engine::ecs::WorldInject _world{this};
};

// Taken when the save says the introduction was already shown; it is the other branch of the
// choice made in Init.
class ChangeStartCoreStateToCharacterRunStateSystem final : public ChangeStateSystem<StartCoreState, CharacterRunState> {
public:
    using Deps = engine::di::Deps<Cameras::CoreCamerasService>;
    explicit ChangeStartCoreStateToCharacterRunStateSystem(Cameras::CoreCamerasService& coreCamerasService) : _coreCamerasService(coreCamerasService) {}

protected:
    // Has to do everything the longer path does by its end: battle camera, run request and both
    // buttons hidden.
    void OnChanged() override;

private:
    Cameras::CoreCamerasService& _coreCamerasService;
    engine::ecs::WorldInject _world{this};
};

// The battle starts: its button goes and the battle switch turns on.
class ChangeStartAutoBattleStateToAutoBattleStateSystem final
    : public ChangeStateSystem<StartAutoBattleState, AutoBattleState> {
public:
    using Deps = engine::di::Deps<AutoBattles::AutoBattleStates::IsDuringAutoBattleService, AutoBattles::AutoBattleService>;
    // Takes the switch and the battle service separately, since OnChanged has to turn on the first
    // before it starts the second.
    ChangeStartAutoBattleStateToAutoBattleStateSystem(AutoBattles::AutoBattleStates::IsDuringAutoBattleService& isDuringAutoBattleService,
                                                      AutoBattles::AutoBattleService& autoBattleService)
        : _isDuringAutoBattleService(isDuringAutoBattleService), _autoBattleService(autoBattleService) {}

protected:
    // Hides the start button first, so it is no longer offered once the battle runs.
    void OnChanged() override;

private:
    // This class only turns the switch on; nothing in it turns the switch off again.
    AutoBattles::AutoBattleStates::IsDuringAutoBattleService& _isDuringAutoBattleService;
    AutoBattles::AutoBattleService& _autoBattleService;
    engine::ecs::WorldInject _world{this};
};

// Needs no services, so it has neither Deps nor a constructor of its own. Its one effect is to
// offer the end button, which the change to the board hides again.
class ChangeAutoBattleStateToEndAutoBattleStateSystem final : public ChangeStateSystem<AutoBattleState, EndAutoBattleState> {
protected:
    void OnChanged() override;

private:
    engine::ecs::WorldInject _world{this};
};

// To the board: its view, the battle panel fades out and the block counter flies to the board.
class ChangeEndAutoBattleStateToQuadrelStateSystem final : public ChangeStateSystem<EndAutoBattleState, QuadrelState> {
public:
    using Deps = engine::di::Deps<Cameras::CoreCamerasService, Infrastructure::AssetProvider,
                                  AutoBattles::UI::AutoBattleInfoPanelService, UI::Services::UIFigureCounterService,
                                  Quadrels::SpecialFigures::SpecialFiguresPanelService,
                                  Quadrels::QuadrelRewards::QuadrelInfoPanelService,
                                  Quadrels::QuadrelRewards::QuadrelAnalyticsService, Quadrels::QuadrelHintService>;
    // The eight parameters follow the order of Deps, and the initializers follow the order of the
    // fields; keep all three lists in step when a service is added.
    ChangeEndAutoBattleStateToQuadrelStateSystem(Cameras::CoreCamerasService& coreCamerasService,
                                                 Infrastructure::AssetProvider& assetProvider,
                                                 AutoBattles::UI::AutoBattleInfoPanelService& autoBattleInfoPanelService,
                                                 UI::Services::UIFigureCounterService& figureCounterService,
                                                 Quadrels::SpecialFigures::SpecialFiguresPanelService& specialFiguresPanelService,
                                                 Quadrels::QuadrelRewards::QuadrelInfoPanelService& quadrelInfoPanelService,
                                                 Quadrels::QuadrelRewards::QuadrelAnalyticsService& quadrelAnalyticsService,
                                                 Quadrels::QuadrelHintService& quadrelHintService)
        : _coreCamerasService(coreCamerasService), _assetProvider(assetProvider),
          _autoBattleInfoPanelService(autoBattleInfoPanelService), _figureCounterService(figureCounterService),
          _specialFiguresPanelService(specialFiguresPanelService), _quadrelInfoPanelService(quadrelInfoPanelService),
          _quadrelAnalyticsService(quadrelAnalyticsService), _quadrelHintService(quadrelHintService) {}

protected:
    // Switches the camera before it requests a figure, then brings up the board's panels, and
    // starts the minigame's analytics last.
    void OnChanged() override;

private:
    Cameras::CoreCamerasService& _coreCamerasService;
    // Read only for CameraBlendsTime, which goes along with the figure request.
    Infrastructure::AssetProvider& _assetProvider;
    // Asked for its panel at each change instead of keeping a pointer, because the panel may be
    // null at that time.
    AutoBattles::UI::AutoBattleInfoPanelService& _autoBattleInfoPanelService;
    UI::Services::UIFigureCounterService& _figureCounterService;
    Quadrels::SpecialFigures::SpecialFiguresPanelService& _specialFiguresPanelService;
    Quadrels::QuadrelRewards::QuadrelInfoPanelService& _quadrelInfoPanelService;
    // The same service is held by the change to the rewards, which ends the minigame that this one
    // starts.
    Quadrels::QuadrelRewards::QuadrelAnalyticsService& _quadrelAnalyticsService;
    Quadrels::QuadrelHintService& _quadrelHintService;
    engine::ecs::WorldInject _world{this};
};

// The character has run in: the level's next battle is prepared and its wave runs in.
class ChangeCharacterRunStateToEnemyRunStateSystem final : public ChangeStateSystem<CharacterRunState, EnemyRunState> {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit ChangeCharacterRunStateToEnemyRunStateSystem(Levels::LevelService& levelService) : _levelService(levelService) {}

protected:
    // Clears the run marker from the character side only, then requests the battle. The order
    // keeps the character from still counting as running when the enemies are prepared.
    void OnChanged() override;

private:
    // Queried at the moment of the change, so each pass through the loop gets the battle data that
    // is current then.
    Levels::LevelService& _levelService;
    engine::ecs::WorldInject _world{this};
};

// Leads to the phase in which the start button is on offer. It works through the world alone and
// so takes no services.
class ChangeEnemyRunStateToStartAutoBattleStateSystem final
    : public ChangeStateSystem<EnemyRunState, StartAutoBattleState> {
protected:
    // Clears the run marker from every enemy that still has it; with no such enemy the loop does
    // nothing and the button still shows.
    void OnChanged() override;

private:
    engine::ecs::WorldInject _world{this};
};

// Back to the battle view; the board's end sequence hands out its level-ups and then asks for the
// character's run-in.
class ChangeQuadrelStateToQuadrelRewardsStateSystem final : public ChangeStateSystem<QuadrelState, QuadrelRewardsState> {
public:
    using Deps = engine::di::Deps<Cameras::CoreCamerasService, Quadrels::QuadrelRewards::QuadrelRewardsService,
                                  UI::Services::UIFigureCounterService, Quadrels::QuadrelRewards::QuadrelAnalyticsService>;
    ChangeQuadrelStateToQuadrelRewardsStateSystem(Cameras::CoreCamerasService& coreCamerasService,
                                                  Quadrels::QuadrelRewards::QuadrelRewardsService& quadrelRewardsService,
                                                  UI::Services::UIFigureCounterService& figureCounterService,
                                                  Quadrels::QuadrelRewards::QuadrelAnalyticsService& quadrelAnalyticsService)
        : _coreCamerasService(coreCamerasService), _quadrelRewardsService(quadrelRewardsService),
          _figureCounterService(figureCounterService), _quadrelAnalyticsService(quadrelAnalyticsService) {}

protected:
    // Gives the rewards after the camera is set to the battle view and before the minigame is
    // reported as ended.
    void OnChanged() override;

private:
    Cameras::CoreCamerasService& _coreCamerasService;
    Quadrels::QuadrelRewards::QuadrelRewardsService& _quadrelRewardsService;
    UI::Services::UIFigureCounterService& _figureCounterService;
    // No world member follows, because this OnChanged only calls services and sends no requests of
    // its own.
    Quadrels::QuadrelRewards::QuadrelAnalyticsService& _quadrelAnalyticsService;
};

// The battle panel returns and the character runs in again.
class ChangeQuadrelRewardsStateToCharacterRunStateStateSystem final
    : public ChangeStateSystem<QuadrelRewardsState, CharacterRunState> {
public:
    using Deps = engine::di::Deps<AutoBattles::UI::AutoBattleInfoPanelService>;
    explicit ChangeQuadrelRewardsStateToCharacterRunStateStateSystem(
        AutoBattles::UI::AutoBattleInfoPanelService& autoBattleInfoPanelService)
        : _autoBattleInfoPanelService(autoBattleInfoPanelService) {}

protected:
    // Sets no camera, since the change into the rewards phase has already gone back to the battle
    // view.
    void OnChanged() override;

private:
    AutoBattles::UI::AutoBattleInfoPanelService& _autoBattleInfoPanelService;
    engine::ecs::WorldInject _world{this};
};

// The level is won: the run is counted and reported, the level completed, the win window shown.
class ChangeAutoBattleStateToWinGameStateSystem final : public ChangeStateSystem<AutoBattleState, WinGameState> {
public:
    using Deps = engine::di::Deps<Common::Save::GameStateProvider, Common::Analytics::ProxyAnalyticsService,
                                  Levels::LevelService, AutoBattles::AutoBattleProvider, RunEnds::LevelWinWindowService>;
    ChangeAutoBattleStateToWinGameStateSystem(Common::Save::GameStateProvider& gameStateProvider,
                                              Common::Analytics::ProxyAnalyticsService& proxyAnalyticsService,
                                              Levels::LevelService& levelService, AutoBattles::AutoBattleProvider& autoBattleProvider,
                                              RunEnds::LevelWinWindowService& levelWinWindowService)
        : _gameStateProvider(gameStateProvider), _proxyAnalyticsService(proxyAnalyticsService), _levelService(levelService),
          _autoBattleProvider(autoBattleProvider), _levelWinWindowService(levelWinWindowService) {}

protected:
    // The order matters: the session is counted, then reported, and only then is the level marked
    // completed and the window opened.
    void OnChanged() override;

private:
    Common::Save::GameStateProvider& _gameStateProvider;
    Common::Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    Levels::LevelService& _levelService;
    // Supplies CompletedBattleCount for the window, read at the time of the change.
    AutoBattles::AutoBattleProvider& _autoBattleProvider;
    RunEnds::LevelWinWindowService& _levelWinWindowService;
};

// The character died: the run is counted and reported, the lose window shown.
class ChangeAutoBattleStateToLoseGameStateSystem final : public ChangeStateSystem<AutoBattleState, LoseGameState> {
public:
    using Deps = engine::di::Deps<Common::Save::GameStateProvider, Common::Analytics::ProxyAnalyticsService,
                                  AutoBattles::AutoBattleProvider, RunEnds::LevelLoseWindowService>;
    // Takes no level service, unlike the win, because a loss changes nothing in the level's state.
    ChangeAutoBattleStateToLoseGameStateSystem(Common::Save::GameStateProvider& gameStateProvider,
                                               Common::Analytics::ProxyAnalyticsService& proxyAnalyticsService,
                                               AutoBattles::AutoBattleProvider& autoBattleProvider,
                                               RunEnds::LevelLoseWindowService& levelLoseWindowService)
        : _gameStateProvider(gameStateProvider), _proxyAnalyticsService(proxyAnalyticsService),
          _autoBattleProvider(autoBattleProvider), _levelLoseWindowService(levelLoseWindowService) {}

protected:
    // Shares its first two steps with the win but reports the Lose type, so both outcomes raise
    // the same session count.
    void OnChanged() override;

private:
    Common::Save::GameStateProvider& _gameStateProvider;
    Common::Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    AutoBattles::AutoBattleProvider& _autoBattleProvider;
    RunEnds::LevelLoseWindowService& _levelLoseWindowService;
};

} // namespace Core::CoreStateMachines

/*
 * Polls the game on each tick and starts one tutorial when the board state and a figure are
 * present together. Completion is written to the game state, which blocks later starts.
 */
#include "Core/Tutorials/FirstPlaceFigureToFieldTutorialService.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/ecs/World.h"

namespace Core::Tutorials {

void FirstPlaceFigureToFieldTutorialService::Tick() {
    auto& tutorial = _gameStateProvider.State().TutorialState;
    // The saved flag blocks the tutorial once it is completed; _isStarted blocks a second start
    // while it is still running.
    if (tutorial.FirstPlaceFigureToFieldTutorialCompleted || _isStarted) return;
    auto& world = _sharedDataProvider.World();
    if (world.Filter<CoreStateMachines::QuadrelState>().End().GetEntitiesCount() == 0) return;
    if (world.Filter<Quadrels::Figure>().End().GetEntitiesCount() == 0) return;
    const auto settings = _assetProvider.Settings().TutorialSettings.Get();
    _tutorialService.StartTutorial(TutorialSequenceAnalyticsName,
                                   settings ? settings->FirstPlaceFigureToFieldTutorialSequenceData : nullptr,
                                   [&gameState = _gameStateProvider] {
                                       // The state is fetched again at completion, and the
                                       // callback holds the provider, not this service.
                                       gameState.State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted = true;
                                   });
    _isStarted = true;
}

} // namespace Core::Tutorials

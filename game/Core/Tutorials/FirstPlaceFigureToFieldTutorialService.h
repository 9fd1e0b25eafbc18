/*
 * Declares a ticked service that waits for its conditions, starts one tutorial and then stays
 * idle. What it reads and changes belongs to the injected services; its own state is one flag.
 */
#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Tutorials/TutorialService.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

namespace Core::Tutorials {

// Starts the place-figure tutorial once a run scene, on the first board with a figure, until it
// has been completed once.
class FirstPlaceFigureToFieldTutorialService final : public engine::di::ITickable {
public:
    static constexpr const char* TutorialSequenceAnalyticsName = "FirstPlaceFigureToField";

    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Save::GameStateProvider,
                                  Common::Tutorials::TutorialService, Common::Ecs::Shared::SharedDataProvider>;
    // The parameters follow the order of the Deps list, so change the two together.
    FirstPlaceFigureToFieldTutorialService(Infrastructure::AssetProvider& assetProvider,
                                           Common::Save::GameStateProvider& gameStateProvider,
                                           Common::Tutorials::TutorialService& tutorialService,
                                           Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider), _tutorialService(tutorialService),
          _sharedDataProvider(sharedDataProvider) {}

    void Tick() override;
    // Stays true after the tutorial has ended, and stays false when the saved state already marks
    // it completed, so it does not tell whether the tutorial was completed.
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

private:
    // Held by reference, so all four services must outlive this one.
    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    Common::Tutorials::TutorialService& _tutorialService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    // Never reset or saved: a new instance starts an uncompleted tutorial again.
    bool _isStarted = false;
};

} // namespace Core::Tutorials

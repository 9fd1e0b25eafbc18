#pragma once
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <vector>

namespace Infrastructure {
class AssetProvider;
}
namespace Core::Levels {
class LevelService;
}

namespace Core::AutoBattles::UI {

class AutoBattleLabelsService;

// The boss banner, played a moment after the character starts running towards a boss wave. The
// wait belongs to the battle scene: leaving the scene ends it, so it never reaches a scene gone.
class ShowBossFightLabelService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Levels::LevelService, engine::core::RoutineRunner,
                                  AutoBattleLabelsService>;
    ShowBossFightLabelService(Infrastructure::AssetProvider& assetProvider, Levels::LevelService& levelService,
                              engine::core::RoutineRunner& routines, AutoBattleLabelsService& labelsService)
        : _assetProvider(assetProvider), _levelService(levelService), _routines(routines), _labelsService(labelsService) {}
    ShowBossFightLabelService(const ShowBossFightLabelService&) = delete;
    ShowBossFightLabelService& operator=(const ShowBossFightLabelService&) = delete;
    ~ShowBossFightLabelService() override { Dispose(); }

    // For a boss battle, the banner after the configured delay (scaled time); nothing otherwise.
    void TryShowBossFightLabel();
    // Ends the waits still running.
    void Dispose() override;

    [[nodiscard]] bool IsWaiting() const;

private:
    engine::core::Routine ShowAfter(float delay);

    Infrastructure::AssetProvider& _assetProvider;
    Levels::LevelService& _levelService;
    engine::core::RoutineRunner& _routines;
    AutoBattleLabelsService& _labelsService;
    std::vector<engine::core::RoutineHandle> _waits;
};

} // namespace Core::AutoBattles::UI

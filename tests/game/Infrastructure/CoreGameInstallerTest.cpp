/*
 * Starts the game in the gameplay scene and compares the order in which that scene's container
 * calls its bindings with a written list for each kind of callback. The container is found through
 * the scene's SceneContext.
 */
#include "Infrastructure/CoreGameInstaller.h"

#include "Scenes/GameScenes.h"
#include "CallbackOrderCheck.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Scene services tick before the installer, which runs the update group last.
TEST(CoreGameInstaller, SceneCallbacksRunInTheDocumentedOrder) {
    // Separate from the directories of the other tests, so that no saved data is shared.
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-core-installer-order-test";
    {
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        // Lives in an inner block so that it is destroyed before the directory is removed and the
        // clock is reset.
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::GameplaySceneName);
        // The helper gives null when no object carries a context, hence the fatal check before it
        // is dereferenced.
        auto* container = callbackorder::SceneContainer(*app.Scenes().GetActiveScene());
        ASSERT_NE(container, nullptr);
        using callbackorder::Callback;
        // Names in the lists that have no binding are skipped, but a bound service missing from
        // its list fails. CoreGameInstaller closes the initialise, tick, late tick and fixed tick
        // lists, so a new service belongs ahead of it. It does not appear under dispose.
        callbackorder::ExpectOrders(
            *container,
            {{Callback::Initialize, "initialise",
              {"LevelService", "IsDuringAutoBattleService", "IsDuringBattleRoundService", "BattleSpeedService",
               "AutoBattleMusicService", "AutoBattleInfoPanelService", "ExpService", "PlayerLevelUpService",
               "LevelRequirementService", "CoreParallaxService", "CoreGameInstaller"}},
             {Callback::Tick, "tick",
              {"IsDuringAutoBattleService", "IsDuringBattleRoundService", "BattleTimeScaleService",
               "BattleSpeedHudService", "QuadrelHintService", "PlayerLevelUpService", "FlightItemsService",
               "UIFigureCounterService", "UIPlayerLevelBarService", "OpenLevelPauseWindowButtonService",
               "CurrentPerksPanelService", "AudioButtonService", "AutoBattleIntroductionWindowService",
               "GenerateEnergyService", "TutorialService", "TutorialCanvasBlackoutService",
               "FirstPlaceFigureToFieldTutorialService", "PlaceFigureTutorialService", "CoreGameInstaller"}},
             {Callback::LateTick, "late tick",
              {"SpecialFiguresPanelService", "QuadrelInfoPanelService", "CoreGameInstaller"}},
             {Callback::FixedTick, "fixed tick", {"CoreGameInstaller"}},
             {Callback::Dispose, "dispose",
              {"LevelInventoryRewardService", "AutoBattleAnalyticsService", "BattleTimeScaleService",
               "AutoBattleMusicService", "ShowBossFightLabelService", "QuadrelInfoPanelService",
               "LevelPauseWindowService", "TutorialService"}}});
    }
    std::filesystem::remove_all(dataDir);
    engine::core::Time::Reset();
}

} // namespace

/*
 * Starts the application in the lobby scene and compares the callback order registered in that
 * scene's container with fixed lists, one each for initialise, tick, late tick, fixed tick and
 * dispose. The test drives no frames itself: it starts the scene, fetches the container and hands
 * both to a shared order check. Adding, removing or moving a service in the lobby's bindings can
 * therefore mean editing the lists here.
 */
#include "Infrastructure/LobbyGameInstaller.h"

#include "Scenes/GameScenes.h"
#include "CallbackOrderCheck.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Scene services tick before the installer, which runs the update group last.
TEST(LobbyGameInstaller, SceneCallbacksRunInTheDocumentedOrder) {
    // This directory name differs from the one used by the other installer test, so the two do not
    // share saved data.
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-lobby-installer-order-test";
    {
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::LobbySceneName);
        auto* container = callbackorder::SceneContainer(*app.Scenes().GetActiveScene());
        // A failed ASSERT leaves the test at once, so the dereference below never sees a null
        // container.
        ASSERT_NE(container, nullptr);
        using callbackorder::Callback;
        // A service is named in each list whose callback it takes part in, so one name can appear
        // several times: ChangeCharacterFinalMetaStatsService is in initialise, tick and dispose.
        // LobbyGameInstaller closes the first four lists and is absent from dispose. Names shared
        // by tick and dispose keep the same relative order in both, for example
        // ChestsWindowService before TutorialService, so teardown is not expected in reverse.
        callbackorder::ExpectOrders(
            *container,
            {{Callback::Initialize, "initialise",
              {"LobbyParallaxService", "MergeEquipmentService", "TalentUpgradeService", "TalentProgressionService",
               "ChangeCharacterFinalMetaStatsService", "ChangeCharacterPowerService", "StatNotificationService",
               "UserWidgetService", "EnergyReplenishmentService", "LobbyGameInstaller"}},
             {Callback::Tick, "tick",
              {"ChestsWindowService", "RewardsWindowService", "AdventureWindowService",
               "CurrentLevelInformationPanelService", "FlightItemsService", "TopUpShopWindowService",
               "NavigationHudService", "NavigationButtonNotificationService", "NavigationWidgetsHudService",
               "EquipmentWindowService", "TalentsWindowService", "ChapterRewardsService",
               "ChangeCharacterFinalMetaStatsService", "CharacterMetaStatsPanelService", "ChangeCharacterPowerService",
               "CharacterBattlePowerCounterService", "TutorialService", "TutorialCanvasBlackoutService",
               "FirstBuyTalentTutorialService", "FirstOpenShopChestTutorialService", "FirstEquipTutorialService",
               "UnlockTalentsTabService", "UnlockTalentTabWindowService", "UnlockShopTabService",
               "UnlockShopTabWindowService", "UnlockEquipmentTabService", "UnlockEquipmentTabWindowService",
               "UserWidgetPanelService", "GenerateEnergyService", "EnergyReplenishmentWindowService",
               "LobbyGameInstaller"}},
             {Callback::LateTick, "late tick", {"LobbyGameInstaller"}},
             {Callback::FixedTick, "fixed tick", {"LobbyGameInstaller"}},
             {Callback::Dispose, "dispose",
              {"FakeInterstitialAdsService", "FakeRewardedAdsService", "PurchaseRewardViewService",
               "FakeBuyPurchaseService", "ChestsWindowService", "NavigationButtonNotificationService",
               "NavigationWidgetsHudService", "EquipmentWindowService", "ChangeCharacterFinalMetaStatsService",
               "CharacterMetaStatsPanelService", "ChangeCharacterPowerService", "CancelBattlePowerNotificationService",
               "BattlePowerNotificationHudService", "CharacterBattlePowerCounterService", "TutorialService",
               "UserWidgetPanelService", "EnergyReplenishmentWindowService", "AdsNotReadyTooltipService"}}});
    }
    std::filesystem::remove_all(dataDir);
    // Time is static and outlives the application, so it is reset to keep this run from affecting
    // later tests.
    engine::core::Time::Reset();
}

} // namespace

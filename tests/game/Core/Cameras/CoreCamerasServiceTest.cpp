/*
 * Checks how the run's two cameras are placed and how the service switches between them. The
 * fixture builds the scene parts by hand, lets the camera setup add the views, and then creates
 * the service on the shared data. The service only changes priorities; the brain picks the live
 * camera and blends towards it when it is updated. A last test gives the service lobby data, which
 * has no run cameras.
 */
#include "Core/Cameras/CoreCamerasService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Core/Cameras/RunCameras.h"

#include "engine/scene/Camera.h"
#include "engine/scene/CameraBrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Common::Ecs::Shared::CoreSceneData;

// The run's scene parts as the gameplay scene builds them, with a battlefield and a board root.
struct CoreCamerasServiceTest : testing::Test {
    engine::scene::Scene scene{"Gameplay"};
    // The scene owns this component, so the scene has to be declared first and the reference stays
    // valid as long as it lives.
    CoreSceneData& sceneData = scene.CreateObject("SceneData").AddComponent<CoreSceneData>();
    engine::storage::Resources resources{TB_RESOURCES_DIR};
    Infrastructure::AssetProvider assets{resources};
    Common::Ecs::Shared::SharedDataProvider shared;
    std::unique_ptr<Core::Cameras::CoreCamerasService> service;

    void SetUp() override {
        // The main camera and both roots are made before BuildRunCameras, because the views are
        // placed relative to those roots.
        sceneData.SetMainCamera(&scene.CreateObject("Main Camera").AddComponent<engine::scene::Camera>());
        scene.CreateObject(Core::Cameras::BattlefieldRootName).GetTransform().SetPosition({3, 1, 0});
        scene.CreateObject(Core::Cameras::QuadrelBoardRootName).GetTransform().SetPosition({3, -30, 0});
        Core::Cameras::BuildRunCameras(scene, sceneData);
        auto data = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        data->SceneData = &sceneData;
        // The shared data is filled in before the service is created on it.
        shared.SetSharedData(data);
        service = std::make_unique<Core::Cameras::CoreCamerasService>(shared, assets);
    }
    // Updates the brain alone with a chosen time step, so blends do not depend on real time.
    void Frame(float seconds) { sceneData.LumivexBrain()->UpdateBrain(seconds); }
};

TEST_F(CoreCamerasServiceTest, ViewsFrameTheirRootsAndTheBrainTakesTheSettingsBlendTime) {
    EXPECT_EQ(sceneData.AutoBattleCamera()->GetTransform().GetPosition(),
              glm::vec3(3, 1, 0) + Core::Cameras::ViewOffset);
    EXPECT_EQ(sceneData.QuadrelCamera()->GetTransform().GetPosition(),
              glm::vec3(3, -30, 0) + Core::Cameras::QuadrelViewOffset);
    // BuildRunCameras is not given the settings but the service is. No camera has been selected
    // yet, so creating the service must be enough to pass the blend time on.
    EXPECT_FLOAT_EQ(sceneData.LumivexBrain()->BlendTime, assets.Settings().CameraBlendsTime);
}

TEST_F(CoreCamerasServiceTest, BattleAndBoardCamerasSwapPrioritiesAndTheBrainFollows) {
    const int priority = assets.Settings().CameraPriority;
    // The camera not in use has priority 0, so a setting of 0 would leave both equal and the
    // switch without meaning.
    ASSERT_GT(priority, 0);
    service->SetAutoBattleCamera();
    EXPECT_EQ(sceneData.AutoBattleCamera()->GetPriority(), priority);
    EXPECT_EQ(sceneData.QuadrelCamera()->GetPriority(), 0);
    EXPECT_EQ(service->LiveCameraName(), "AutoBattleCamera");
    // An update of zero seconds lets the brain choose its camera without moving any blend forward.
    Frame(0);
    EXPECT_EQ(sceneData.LumivexBrain()->GetLiveCamera(), sceneData.AutoBattleCamera());

    service->SetQuadrelCamera();
    EXPECT_EQ(sceneData.AutoBattleCamera()->GetPriority(), 0);
    EXPECT_EQ(sceneData.QuadrelCamera()->GetPriority(), priority);
    EXPECT_EQ(service->LiveCameraName(), "QuadrelCamera") << "named before the brain's next update";
    Frame(0);
    // The switch starts a blend, and since no time has passed it cannot be over yet.
    EXPECT_TRUE(sceneData.LumivexBrain()->IsBlending());
    // One step as long as the whole blend must finish it and leave the brain exactly on the board
    // camera.
    Frame(assets.Settings().CameraBlendsTime);
    EXPECT_FALSE(sceneData.LumivexBrain()->IsBlending());
    EXPECT_EQ(sceneData.LumivexBrain()->GetTransform().GetPosition(),
              sceneData.QuadrelCamera()->GetTransform().GetPosition());
}

TEST(CoreCamerasServiceWithoutRunData, DoesNothingAndNamesNoCamera) {
    engine::scene::Scene scene{"Lobby"};
    // Lobby scene data takes the place of the run's, so the service finds no cameras to switch.
    auto& lobbyData = scene.CreateObject("SceneData").AddComponent<Common::Ecs::Shared::LobbySceneData>();
    engine::storage::Resources resources{TB_RESOURCES_DIR};
    Infrastructure::AssetProvider assets{resources};
    Common::Ecs::Shared::SharedDataProvider shared;
    auto data = std::make_shared<Common::Ecs::Shared::LobbySharedData>();
    data->SceneData = &lobbyData;
    shared.SetSharedData(data);
    Core::Cameras::CoreCamerasService service(shared, assets);
    // The request has to return quietly, and the name below is a readable word even though there
    // is no camera.
    service.SetQuadrelCamera();
    EXPECT_EQ(service.LiveCameraName(), "none");
}

} // namespace

/*
 * Creates the camera brain and both views and records them on the scene data, where
 * CoreCamerasService looks them up. It therefore has to run before that service is constructed.
 */
#include "Core/Cameras/RunCameras.h"

#include "Common/Ecs/Shared/SceneData.h"

#include "engine/scene/CameraBrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

namespace Core::Cameras {

void BuildRunCameras(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData) {
    // Without a main camera there is no brain to blend, but the views are still made.
    if (engine::scene::Camera* mainCamera = sceneData.MainCamera()) {
        auto& brain = mainCamera->GetObject().AddComponent<engine::scene::CameraBrain>();
        sceneData.SetLumivexBrain(&brain);
    }
    const auto makeView = [&scene](const char* name, const glm::vec3& position) -> engine::scene::VirtualCamera& {
        auto& view = scene.CreateObject(name).AddComponent<engine::scene::VirtualCamera>();
        view.GetTransform().SetPosition(position);
        return view;
    };
    sceneData.SetAutoBattleCamera(&makeView(AutoBattleCameraName, ViewOffset));
    // The extra -20 puts the view at (0, -10, -1.3), away from the battle view at (0, 0, -12).
    auto& board = makeView(QuadrelCameraName, QuadrelViewOffset + glm::vec3(0.0F, -20.0F, 0.0F));
    // Looking down: forward turns to -y and up to +z.
    board.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(1, 0, 0)));
    // The lens is read, changed in one field and written back, so its other settings survive.
    engine::scene::CameraLens lens = board.GetLens();
    lens.FieldOfView = QuadrelViewFieldOfView;
    board.SetLens(lens);
    sceneData.SetQuadrelCamera(&board);
}

} // namespace Core::Cameras

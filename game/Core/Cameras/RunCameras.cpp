#include "Core/Cameras/RunCameras.h"

#include "Common/Ecs/Shared/SceneData.h"

#include "engine/scene/CameraBrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/VirtualCamera.h"

namespace Core::Cameras {

void BuildRunCameras(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData) {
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
    sceneData.SetQuadrelCamera(&makeView(QuadrelCameraName, ViewOffset + glm::vec3(0.0F, -20.0F, 0.0F)));
}

} // namespace Core::Cameras

#pragma once
#include <glm/vec3.hpp>

namespace engine::scene {
class Scene;
}

namespace Common::Ecs::Shared {
class CoreSceneData;
}

namespace Core::Cameras {

// The run's two views and the roots they look at, found by these object names.
inline constexpr const char* AutoBattleCameraName = "AutoBattleCamera";
inline constexpr const char* QuadrelCameraName = "QuadrelCamera";
inline constexpr const char* BattlefieldRootName = "Battlefield";
inline constexpr const char* QuadrelBoardRootName = "QuadrelBoard";
// Where a view stands from the root it frames: straight in front, looking along +z.
inline constexpr glm::vec3 ViewOffset{0.0F, 0.0F, -12.0F};
// The board view stands 10 units above its root, a little toward the slots, looking straight down
// with +z up the screen, so a touch 10 units in front of it lies on the board.
inline constexpr glm::vec3 QuadrelViewOffset{0.0F, 10.0F, -1.3F};
// Wide enough to frame the grid and the slots on a portrait screen from that height.
inline constexpr float QuadrelViewFieldOfView = 80.0F;

// The brain on the scene data's main camera and the two virtual cameras, set on the scene data.
// The battle view starts in front of the origin and the board view below it until the service
// frames their roots at the run's start.
void BuildRunCameras(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData);

} // namespace Core::Cameras

#pragma once

namespace engine::scene {
class Scene;
}
namespace Common::Ecs::Shared {
class CoreSceneData;
}

namespace Core {

// Names of the two roots the run's views are framed on: the battle view and the board view.
inline constexpr const char* BattlefieldRootName = "Battlefield";
inline constexpr const char* QuadrelBoardRootName = "QuadrelBoard";

// Builds the battlefield (the character's slot, four enemy slots, the run-in and reward points)
// and the board's anchor with its three figure slots, and hands them to the scene data.
void BuildCoreSceneAnchors(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData);

} // namespace Core

#pragma once

namespace engine::scene {
class Scene;
}

namespace Common::Ecs::Shared {
class CoreSceneData;
}

namespace Core::Musics {

// The run's music player on its own object: a looping source on the mixer's music group with the
// calm default tune and the quicker battle tune, set on the scene data.
void BuildRunMusicPlayer(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData);

} // namespace Core::Musics

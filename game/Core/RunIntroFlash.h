#pragma once

namespace engine::scene {
class Scene;
}

namespace Core {

// The white flash that opens a run: it plays once and its closing animation event sends the
// object's entity through the destroy pipeline, which removes the object.
void BuildRunIntroFlash(engine::scene::Scene& scene);

} // namespace Core

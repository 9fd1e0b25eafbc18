#pragma once

namespace engine::scene {
class Scene;
}
namespace engine::tween {
class TweenManager;
}

namespace Core::Shakes {

// A shake component on the battlefield's and the board's roots (found by name; a missing one is
// skipped), never on a camera, so shakes move the scene and not the view. Call it once both
// roots are built.
void AddRunShakeEffects(engine::scene::Scene& scene, engine::tween::TweenManager& tweens);

} // namespace Core::Shakes

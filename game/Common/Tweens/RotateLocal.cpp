/*
 * Makes a local rotation tween from the stored angles and passes it through TweensFactory for
 * delay and parameters.
 */
#include "Common/Tweens/RotateLocal.h"

#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/TweenManager.h"

namespace Common::Tweens {

RotateLocal::RotateLocal(engine::scene::Transform* transform, const glm::vec3& toDegrees, float duration)
    : _transform(transform), _to(toDegrees), _duration(duration) {}

engine::tween::TweenHandle RotateLocal::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::scene::Transform* target = _transform.Get();
    // With the transform gone there is nothing to turn, so the caller gets an empty handle.
    if (target == nullptr) return {};
    return TweensFactory::SetupParameters(tweens.RotateLocal(*target, _to, _duration), *this);
}

} // namespace Common::Tweens

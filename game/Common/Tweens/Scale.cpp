/*
 * Creates a local-scale tween from the stored description, with an optional explicit start, and
 * finishes it through TweensFactory.
 */
#include "Common/Tweens/Scale.h"

#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Common::Tweens {

Scale::Scale(engine::scene::Transform* transform, const glm::vec3& to, float duration)
    : _transform(transform), _to(to), _duration(duration) {}

engine::tween::TweenHandle Scale::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::scene::Transform* target = _transform.Get();
    if (target == nullptr) return {};
    auto tween = tweens.Scale(*target, _to, _duration);
    // Without SetFrom the flag stays false and _from is ignored, so its zero default is never
    // taken as a start scale.
    if (_hasFrom) {
        if (auto* value = dynamic_cast<engine::tween::ValueTween<glm::vec3>*>(tween.Get())) value->SetStartValue(_from);
    }
    return TweensFactory::SetupParameters(tween, *this);
}

} // namespace Common::Tweens

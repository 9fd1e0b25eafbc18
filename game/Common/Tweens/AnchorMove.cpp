/*
 * Turns the stored target, end point and duration into a live anchored-position tween. An optional
 * start value goes in first, then TweensFactory adds the delay and parameters.
 */
#include "Common/Tweens/AnchorMove.h"

#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/ValueTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Common::Tweens {

AnchorMove::AnchorMove(engine::ui::RectTransform* transform, const glm::vec3& to, float duration)
    : _transform(transform), _to(to), _duration(duration) {}

engine::tween::TweenHandle AnchorMove::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::ui::RectTransform* target = _transform.Get();
    if (target == nullptr) return {};
    auto tween = engine::ui::TweenAnchorPos(tweens, *target, glm::vec2(_to.x, _to.y), _duration);
    if (_hasFrom) {
        // SetStartValue belongs to the typed tween, hence the cast. It runs before
        // SetupParameters, so a FromVersion parameter meets a tween that already has this start.
        if (auto* value = dynamic_cast<engine::tween::ValueTween<glm::vec2>*>(tween.Get())) {
            value->SetStartValue(glm::vec2(_from.x, _from.y));
        }
    }
    return TweensFactory::SetupParameters(tween, *this);
}

} // namespace Common::Tweens

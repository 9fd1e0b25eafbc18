/*
 * Builds a live alpha tween from the stored description, gives it the explicit start if SetFrom
 * was called, and lets TweensFactory finish it.
 */
#include "Common/Tweens/Fade.h"

#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Common::Tweens {

Fade::Fade(engine::ui::CanvasGroup* canvasGroup, float to, float duration)
    : _canvasGroup(canvasGroup), _to(to), _duration(duration) {}

engine::tween::TweenHandle Fade::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::ui::CanvasGroup* target = _canvasGroup.Get();
    // A group that is gone gives an empty handle, which Group::CreateTween skips.
    if (target == nullptr) return {};
    auto tween = engine::ui::TweenAlpha(tweens, *target, _to, _duration);
    if (_hasFrom) {
        if (auto* value = dynamic_cast<engine::tween::ValueTween<float>*>(tween.Get())) value->SetStartValue(_from);
    }
    return TweensFactory::SetupParameters(tween, *this);
}

} // namespace Common::Tweens

/*
 * Turns stored tween descriptions into running tweens. A single-target CreateTween resolves its
 * handle, has the tween made, and passes it to TweensFactory, which applies the description's
 * delay and parameters. A group makes its parts through the same virtual call and gathers them in
 * one sequence, so groups can nest. CreateTween is const and keeps nothing of what it made, so
 * each call on a description makes a new tween.
 */
#include "Common/Tweens/TweenDescriptions.h"

#include "Common/Tweens/TweenData.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Common::Tweens {

AnchorMove::AnchorMove(engine::ui::RectTransform* transform, const glm::vec3& to, float duration)
    : _transform(transform), _to(to), _duration(duration) {}

engine::tween::TweenHandle AnchorMove::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::ui::RectTransform* target = _transform.Get();
    // The empty handle tells the caller there is nothing to play; Group tests for it and skips the
    // part.
    if (target == nullptr) return {};
    auto tween = engine::ui::TweenAnchorPos(tweens, *target, glm::vec2(_to.x, _to.y), _duration);
    if (_hasFrom) {
        // The cast must name the type being animated, here vec2. With another type it yields null
        // and the start value is dropped without an error.
        if (auto* value = dynamic_cast<engine::tween::ValueTween<glm::vec2>*>(tween.Get())) {
            value->SetStartValue(glm::vec2(_from.x, _from.y));
        }
    }
    // Parameters come after the start value, so a FromVersion entry turns around a tween that
    // already has the overridden start.
    return TweensFactory::SetupParameters(tween, *this);
}

Fade::Fade(engine::ui::CanvasGroup* canvasGroup, float to, float duration)
    : _canvasGroup(canvasGroup), _to(to), _duration(duration) {}

engine::tween::TweenHandle Fade::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::ui::CanvasGroup* target = _canvasGroup.Get();
    if (target == nullptr) return {};
    auto tween = engine::ui::TweenAlpha(tweens, *target, _to, _duration);
    if (_hasFrom) {
        if (auto* value = dynamic_cast<engine::tween::ValueTween<float>*>(tween.Get())) value->SetStartValue(_from);
    }
    return TweensFactory::SetupParameters(tween, *this);
}

MoveLocal::MoveLocal(engine::scene::Transform* transform, const glm::vec3& to, float duration)
    : _transform(transform), _to(to), _duration(duration) {}

engine::tween::TweenHandle MoveLocal::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::scene::Transform* target = _transform.Get();
    if (target == nullptr) return {};
    auto tween = tweens.MoveLocal(*target, _to, _duration);
    if (_hasFrom) {
        if (auto* value = dynamic_cast<engine::tween::ValueTween<glm::vec3>*>(tween.Get())) value->SetStartValue(_from);
    }
    return TweensFactory::SetupParameters(tween, *this);
}

RotateLocal::RotateLocal(engine::scene::Transform* transform, const glm::vec3& toDegrees, float duration)
    : _transform(transform), _to(toDegrees), _duration(duration) {}

engine::tween::TweenHandle RotateLocal::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::scene::Transform* target = _transform.Get();
    if (target == nullptr) return {};
    // This description stores no start value, so the new tween goes straight to its parameters.
    return TweensFactory::SetupParameters(tweens.RotateLocal(*target, _to, _duration), *this);
}

Scale::Scale(engine::scene::Transform* transform, const glm::vec3& to, float duration)
    : _transform(transform), _to(to), _duration(duration) {}

engine::tween::TweenHandle Scale::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::scene::Transform* target = _transform.Get();
    if (target == nullptr) return {};
    auto tween = tweens.Scale(*target, _to, _duration);
    if (_hasFrom) {
        if (auto* value = dynamic_cast<engine::tween::ValueTween<glm::vec3>*>(tween.Get())) value->SetStartValue(_from);
    }
    return TweensFactory::SetupParameters(tween, *this);
}

engine::tween::TweenHandle Group::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::tween::SequenceHandle sequence = tweens.CreateSequence();
    // Tracks the first part actually made, not index 0. If the leading part is skipped, the next
    // one is still appended, so Join has something to join.
    bool first = true;
    try {
        for (const auto& tweenData : _tweenDatas) {
            if (!tweenData) continue;
            const engine::tween::TweenHandle part = tweenData->CreateTween(tweens);
            if (!part) continue;
            // For parts A, B and C, Parallel does Append A, Join B, Join C, while Sequence appends
            // all three.
            if (first || _type == GroupType::Sequence) {
                sequence.Append(part);
            } else {
                sequence.Join(part);
            }
            first = false;
        }
    } catch (...) {
        // The parts made so far go with the group.
        sequence.Kill(false);
        // Rethrown so the caller still learns of the failure, such as the out_of_range a part
        // raises for an unknown parameter.
        throw;
    }
    // The group's own delay and parameters go on the sequence as a whole. With no usable part, an
    // empty sequence still comes here.
    return TweensFactory::SetupParameters(sequence, *this);
}

} // namespace Common::Tweens

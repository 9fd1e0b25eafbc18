/*
 * Starts world-position moves on its own object, keeping one tween at a time.
 */
#include "Common/Tweens/MoveObject.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Common::Tweens {

void MoveObject::Move(const glm::vec3& toPosition) {
    Init();
    if (!_transform) _transform = &GetTransform();
    _tween.Kill(false);
    _tween.Reset();
    if (_tweens == nullptr) return;
    _tween = _tweens->Move(*_transform, toPosition, Time).SetUnscaledTime(IsIgnoreTimeScale);
}

std::unique_ptr<engine::scene::Component> MoveObject::Clone() const {
    auto copy = std::make_unique<MoveObject>(Time, IsIgnoreTimeScale);
    copy->SetEnabled(IsEnabled());
    // The copy shares the manager but not the tween or the cached transform, which belong to the
    // source object.
    copy->_tweens = _tweens;
    return copy;
}

} // namespace Common::Tweens

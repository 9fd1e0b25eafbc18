/*
 * Docks the counter's rectangle at one edge of its parent and moves it in and out as the counter
 * becomes busy or idle. Awake finds the counter and sets the resting place; Update then polls
 * RewardAnimating and calls Slide when the answer changes.
 */
#include "Common/InventoryCounters/InventoryCounterAnimation.h"

#include "Common/InventoryCounters/InventoryCountersHud.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Common::InventoryCounters {
namespace {

// The edge a slide comes from: a positive move starts at the low edge, a negative one at the high.
float EdgeOf(float move) {
    if (move > 0) return 0;
    if (move < 0) return 1;
    return 0.5F;
}

} // namespace

void InventoryCounterAnimation::Awake() {
    if (_wasInit) return;
    _wasInit = true;
    _counter = GetObject().GetComponent<IInventoryCounter>();
    auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    _rectTransform = engine::scene::Handle<engine::ui::RectTransform>(rect);
    const glm::vec2 edge{EdgeOf(_moveVector.x), EdgeOf(_moveVector.y)};
    // With anchors and pivot on the same edge, position zero puts the counter flush with that
    // edge.
    rect->AnchorMin = edge;
    rect->AnchorMax = edge;
    rect->Pivot = edge;
    // A move of (-224, 0) docks at the right edge, rests at (224, 0) beyond it and is shown at (0,
    // 0).
    if (!_startPosition) _startPosition = -_moveVector;
    rect->AnchoredPosition = *_startPosition;
}

void InventoryCounterAnimation::Update() {
    if (_counter == nullptr || !_rectTransform) return;
    const bool busy = _counter->RewardAnimating();
    if (busy && !_animating) Slide(true);
    if (!busy && _animating) Slide(false);
}

void InventoryCounterAnimation::Slide(bool in) {
    auto* rect = _rectTransform.Get();
    _animating = in;
    const glm::vec2 start = *_startPosition;
    const glm::vec2 shown = start + _moveVector;
    // Each slide begins at its own full end, even when it interrupts another one halfway.
    rect->AnchoredPosition = in ? start : shown;
    // The earlier tween has to stop before a new one drives the same position.
    _tween.Kill();
    const glm::vec2 to = in ? shown : start;
    if (_tweens == nullptr) {
        rect->AnchoredPosition = to;
        return;
    }
    _tween = engine::ui::TweenAnchorPos(*_tweens, *rect, to, _duration);
}

} // namespace Common::InventoryCounters

#pragma once
#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::tween {
class TweenManager;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;

// Tweens of interface elements, each linked to its element.
tween::TweenHandle TweenAnchorPos(tween::TweenManager& tweens, RectTransform& target, const glm::vec2& to, float duration);
// The pivot to a screen point.
tween::TweenHandle TweenScreenPosition(tween::TweenManager& tweens, RectTransform& target, const glm::vec2& to,
                                       float duration);
tween::TweenHandle TweenAlpha(tween::TweenManager& tweens, CanvasGroup& target, float to, float duration);
tween::TweenHandle TweenFade(tween::TweenManager& tweens, Graphic& target, float to, float duration);
tween::TweenHandle TweenColor(tween::TweenManager& tweens, Graphic& target, const glm::vec4& to, float duration);
// Types fullText into the label from empty over the duration, tags kept whole; linear.
tween::TweenHandle TypeText(tween::TweenManager& tweens, Text& target, std::string fullText, float duration);

} // namespace engine::ui

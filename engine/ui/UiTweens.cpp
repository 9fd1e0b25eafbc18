/*
 * Animates single properties of interface elements by giving the tween manager a getter, a setter,
 * an end value and a duration. The callbacks hold the element by reference, so they must not run
 * once it is destroyed; its address goes along as the link of the tween. TypeText differs in that
 * it animates a count and rebuilds the label's text from it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <utility>

namespace engine::ui {

tween::TweenHandle TweenAnchorPos(tween::TweenManager& tweens, RectTransform& target, const glm::vec2& to, float duration) {
    return tweens.To<glm::vec2>([&target] { return target.AnchoredPosition; },
                                [&target](const glm::vec2& v) { target.AnchoredPosition = v; }, to, duration, &target);
}

tween::TweenHandle TweenScreenPosition(tween::TweenManager& tweens, RectTransform& target, const glm::vec2& to,
                                       float duration) {
    return tweens.To<glm::vec2>([&target] { return target.GetPosition(); },
                                [&target](const glm::vec2& v) { target.SetPosition(v); }, to, duration, &target);
}

tween::TweenHandle TweenAlpha(tween::TweenManager& tweens, CanvasGroup& target, float to, float duration) {
    return tweens.To<float>([&target] { return target.Alpha; }, [&target](const float& v) { target.Alpha = v; }, to,
                            duration, &target);
}

// Writes only the alpha channel, so the other three can change meanwhile. TweenColor writes all
// four, so the two compete for alpha when they run on one graphic.
tween::TweenHandle TweenFade(tween::TweenManager& tweens, Graphic& target, float to, float duration) {
    return tweens.To<float>([&target] { return target.Color.a; }, [&target](const float& v) { target.Color.a = v; },
                            to, duration, &target);
}

tween::TweenHandle TweenColor(tween::TweenManager& tweens, Graphic& target, const glm::vec4& to, float duration) {
    return tweens.To<glm::vec4>([&target] { return target.Color; },
                                [&target](const glm::vec4& v) { target.Color = v; }, to, duration, &target);
}

tween::TweenHandle TypeText(tween::TweenManager& tweens, Text& target, std::string fullText, float duration) {
    // The callback shares ownership of the text, which therefore lives as long as the callback
    // does and is not duplicated when the callback is copied.
    auto full = std::make_shared<const std::string>(std::move(fullText));
    const int length = VisibleLength(*full);
    // Emptied right away, so the old text does not stay visible until the first update.
    target.SetText("");
    // The small addition before the floor keeps rounding from holding back a character: 4.99995
    // shows 5, while 4.5 still shows 4. Linear easing gives an even pace, so 20 characters over a
    // duration of 2 appear one every 0.1.
    return tweens
        .Float(0, static_cast<float>(length), duration,
               [&target, full](float shown) { target.SetText(VisiblePrefix(*full, static_cast<int>(std::floor(shown + 1e-4F)))); },
               &target)
        .SetEase(tween::Ease::Linear);
}

} // namespace engine::ui

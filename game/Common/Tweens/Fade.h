#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Handle.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Common::Tweens {

// Fades a canvas group's alpha to To.
class Fade final : public TweenData {
public:
    Fade(engine::ui::CanvasGroup* canvasGroup, float to, float duration);

    // The fade starts at this alpha, applied to the group when the tween is made.
    void SetFrom(float from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    bool _hasFrom = false;
    float _from = 0;
    float _to;
    float _duration;
};

} // namespace Common::Tweens

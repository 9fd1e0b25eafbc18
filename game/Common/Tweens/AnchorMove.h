#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

namespace engine::ui {
class RectTransform;
}

namespace Common::Tweens {

// Moves an interface element's anchored position to (To.x, To.y); z is not used.
class AnchorMove final : public TweenData {
public:
    AnchorMove(engine::ui::RectTransform* transform, const glm::vec3& to, float duration);

    // The move starts here (x and y), applied to the element when the tween is made.
    void SetFrom(const glm::vec3& from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::ui::RectTransform> _transform;
    bool _hasFrom = false;
    glm::vec3 _from{0.0F};
    glm::vec3 _to;
    float _duration;
};

} // namespace Common::Tweens

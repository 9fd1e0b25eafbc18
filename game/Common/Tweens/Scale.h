#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

namespace Common::Tweens {

// Scales a scene object's local scale to To.
class Scale final : public TweenData {
public:
    Scale(engine::scene::Transform* transform, const glm::vec3& to, float duration);

    // The scaling starts at this scale, applied to the object when the tween is made.
    void SetFrom(const glm::vec3& from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    bool _hasFrom = false;
    glm::vec3 _from{0.0F};
    glm::vec3 _to;
    float _duration;
};

} // namespace Common::Tweens

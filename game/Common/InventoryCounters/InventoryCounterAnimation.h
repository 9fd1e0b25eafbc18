#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class RectTransform;
}

namespace Common::InventoryCounters {

class IInventoryCounter;

// Slides the counter on its object in from its parent's edge while it is busy and out again after:
// it rests at minus the move vector and shows at the origin of its anchors.
class InventoryCounterAnimation final : public engine::scene::Component {
public:
    explicit InventoryCounterAnimation(const glm::vec2& moveVector, float duration = 0.25F)
        : _moveVector(moveVector), _duration(duration) {}

    // Without tweens the counter jumps to its place instead of sliding.
    void Construct(engine::tween::TweenManager& tweens) { _tweens = &tweens; }

    [[nodiscard]] bool Animating() const { return _animating; }

    void Awake() override;
    void Update() override;

private:
    void Slide(bool in);

    glm::vec2 _moveVector;
    float _duration;
    IInventoryCounter* _counter = nullptr;
    engine::scene::Handle<engine::ui::RectTransform> _rectTransform;
    std::optional<glm::vec2> _startPosition;
    bool _wasInit = false;
    engine::tween::TweenHandle _tween;
    engine::tween::TweenManager* _tweens = nullptr;
    bool _animating = false;
};

} // namespace Common::InventoryCounters

#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine::scene {
class Transform;
}
namespace engine::tween {
class TweenManager;
}

namespace Common::Tweens {

// Tweens its own object to a world position; a new move replaces the running one.
class MoveObject final : public engine::scene::Component {
public:
    MoveObject() = default;
    MoveObject(float time, bool isIgnoreTimeScale) : Time(time), IsIgnoreTimeScale(isIgnoreTimeScale) {}

    // Set by the scene's builder before the first move.
    void Construct(engine::tween::TweenManager& tweens) { _tweens = &tweens; }
    void Init() { _isInit = true; }
    void Move(const glm::vec3& toPosition);

    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] const engine::tween::TweenHandle& GetTween() const { return _tween; }

    // Seconds of one move.
    float Time = 0.3F;
    // Runs on real time, so the move goes on while the game is paused.
    bool IsIgnoreTimeScale = false;

    void OnDestroy() override { _tween.Kill(false); }
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override;

private:
    bool _isInit = false;
    engine::tween::TweenHandle _tween;
    engine::scene::Transform* _transform = nullptr;
    engine::tween::TweenManager* _tweens = nullptr;
};

} // namespace Common::Tweens

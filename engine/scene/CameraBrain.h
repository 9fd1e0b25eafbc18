#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/VirtualCamera.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine::scene {

class Camera;

// Sits beside the main camera and drives it: every late update the active virtual camera of
// highest priority in the scene becomes live (on a tie the live one stays), and the camera's pose
// and lens blend from where they were to the live one over BlendTime seconds of scaled time.
class CameraBrain final : public Component {
public:
    // Seconds of scaled time a change of live camera takes; 0 or less cuts at once.
    float BlendTime = 0.5F;

    // Null before the first update and when no virtual camera is active.
    [[nodiscard]] VirtualCamera* GetLiveCamera() const { return _live.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blendDuration > 0 && _blendElapsed < _blendDuration; }

    void LateUpdate() override;
    // One step of deltaTime seconds; LateUpdate passes the frame's scaled delta.
    void UpdateBrain(float deltaTime);

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraBrain>(*this); }

private:
    struct Shot {
        glm::vec3 Position{0.0F};
        glm::quat Rotation{1.0F, 0.0F, 0.0F, 0.0F};
        CameraLens Lens;
    };

    [[nodiscard]] VirtualCamera* ChooseLive() const;
    [[nodiscard]] Shot CurrentShot(const Camera* camera) const;
    void Apply(const Shot& shot, Camera* camera) const;

    Handle<VirtualCamera> _live;
    Shot _blendFrom;
    float _blendElapsed = 0;
    float _blendDuration = 0;
};

} // namespace engine::scene

#pragma once
#include "engine/scene/Component.h"

#include <memory>

namespace engine::scene {

// What a camera sees through besides its pose.
struct CameraLens {
    // Vertical field of view in degrees (perspective).
    float FieldOfView = 60;
    // Half the visible height in world units (orthographic).
    float OrthographicSize = 5;
    float NearClip = 0.3F;
    float FarClip = 1000;
};

// A view the main camera can take: the pose is its object's world position and rotation. Among the
// active ones of a scene the camera brain makes the one of highest priority live.
class VirtualCamera final : public Component {
public:
    [[nodiscard]] int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    [[nodiscard]] const CameraLens& GetLens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<VirtualCamera>(*this); }

private:
    int _priority = 0;
    CameraLens _lens;
};

} // namespace engine::scene

#pragma once
#include "engine/scene/Component.h"

#include <algorithm>
#include <memory>
#include <vector>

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
    VirtualCamera() { Live().push_back(this); }
    VirtualCamera(const VirtualCamera& other) : Component(other), _priority(other._priority), _lens(other._lens) {
        Live().push_back(this);
    }
    VirtualCamera& operator=(const VirtualCamera&) = delete;
    ~VirtualCamera() override {
        auto& live = Live();
        live.erase(std::find(live.begin(), live.end(), this));
    }

    // Every virtual camera in being, in the order they were made: the camera brain picks from
    // these each frame instead of walking every object of its scene.
    [[nodiscard]] static const std::vector<VirtualCamera*>& Instances() { return Live(); }

    [[nodiscard]] int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    [[nodiscard]] const CameraLens& GetLens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<VirtualCamera>(*this); }

private:
    static std::vector<VirtualCamera*>& Live() {
        static std::vector<VirtualCamera*> live;
        return live;
    }

    int _priority = 0;
    CameraLens _lens;
};

} // namespace engine::scene

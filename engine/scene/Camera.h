#pragma once
#include "engine/scene/Component.h"

namespace engine::scene {

// A camera on a scene object; a scene marks one of them as its main camera.
class Camera : public Component {
public:
    [[nodiscard]] bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }

private:
    bool _orthographic = false;
};

} // namespace engine::scene

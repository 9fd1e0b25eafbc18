#pragma once
#include "Common/Ecs/Inputs/InputComponents.h"

#include <glm/vec3.hpp>

namespace engine::scene {
class Camera;
}
namespace UI {
class UIMainService;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}

namespace Common::Ecs::Inputs {

// Conversions of touch positions through a camera.
struct ProxyInput {
    // The point 10 world units in front of the camera under the finger; TouchPosition must be set.
    [[nodiscard]] static glm::vec3 GetWorldPositionFromTouchPosition(const PlayerInput& playerInput,
                                                                     const engine::scene::Camera& camera);
    // The screen point in viewport units (0 to 1 across the screen); without a camera the current
    // screen's size is used.
    [[nodiscard]] static glm::vec3 ToViewport(const engine::scene::Camera* camera, const glm::vec3& screenPoint);
    // Whether a pop-up window is open; a scene without an interface host has none.
    [[nodiscard]] static bool IsAnyPopups(const ::UI::UIMainService& uiMain,
                                          const Shared::SharedDataProvider& sharedDataProvider);
    // Screen height over screen width, by the camera when there is one; throws std::logic_error
    // for a width of zero.
    [[nodiscard]] static float HeightOverWidth(const engine::scene::Camera* camera);
};

} // namespace Common::Ecs::Inputs

/*
 * Converts touch points between screen, viewport and world space, and answers two questions about
 * the screen and its pop-ups. The functions hold no state. Where the camera is a pointer it may be
 * null, and the current screen size then takes its place.
 */
#include "Common/Ecs/Inputs/ProxyInput.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "UI/UIMainService.h"

#include "engine/scene/Camera.h"
#include "engine/scene/ScreenInfo.h"

#include <stdexcept>

namespace Common::Ecs::Inputs {
namespace {

// Distance of the point under the finger from the camera.
constexpr float WorldDepth = 10.0F;

} // namespace

glm::vec3 ProxyInput::GetWorldPositionFromTouchPosition(const PlayerInput& playerInput,
                                                        const engine::scene::Camera& camera) {
    // value() throws std::bad_optional_access when there is no touch, so callers check
    // TouchPosition first.
    const glm::vec3& touch = playerInput.TouchPosition.value();
    return camera.ScreenToWorldPoint({touch.x, touch.y, WorldDepth});
}

glm::vec3 ProxyInput::ToViewport(const engine::scene::Camera* camera, const glm::vec3& screenPoint) {
    if (camera != nullptr) return camera->ScreenToViewportPoint(screenPoint);
    const auto& screen = engine::scene::ScreenInfo::Current();
    // On a screen 1080 wide, x = 540 becomes 0.5; z passes through unscaled.
    return {screenPoint.x / static_cast<float>(screen.Width), screenPoint.y / static_cast<float>(screen.Height),
            screenPoint.z};
}

bool ProxyInput::IsAnyPopups(const ::UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider) {
    const auto* shared = sharedDataProvider.GetSharedData();
    // Each link is tested before the next is followed, and uiMain is asked only when the whole
    // chain exists.
    if (shared == nullptr || shared->SceneData == nullptr || shared->SceneData->UIMain() == nullptr) return false;
    return uiMain.IsAnyPopups();
}

float ProxyInput::HeightOverWidth(const engine::scene::Camera* camera) {
    const auto& screen = engine::scene::ScreenInfo::Current();
    const int width = camera != nullptr ? camera->GetPixelWidth() : screen.Width;
    const int height = camera != nullptr ? camera->GetPixelHeight() : screen.Height;
    if (width <= 0) throw std::logic_error("The hold's screen height over width was asked of a screen with no width");
    // The casts prevent integer division: 1920 over 1080 gives about 1.78, not 1.
    return static_cast<float>(height) / static_cast<float>(width);
}

} // namespace Common::Ecs::Inputs

#include "Common/Ecs/Inputs/ProxyInput.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "UI/UIMainService.h"

#include "engine/scene/Camera.h"
#include "engine/scene/ScreenInfo.h"

namespace Common::Ecs::Inputs {
namespace {

// Distance of the point under the finger from the camera.
constexpr float WorldDepth = 10.0F;

} // namespace

glm::vec3 ProxyInput::GetWorldPositionFromTouchPosition(const PlayerInput& playerInput,
                                                        const engine::scene::Camera& camera) {
    const glm::vec3& touch = playerInput.TouchPosition.value();
    return camera.ScreenToWorldPoint({touch.x, touch.y, WorldDepth});
}

glm::vec3 ProxyInput::ToViewport(const engine::scene::Camera* camera, const glm::vec3& screenPoint) {
    if (camera != nullptr) return camera->ScreenToViewportPoint(screenPoint);
    const auto& screen = engine::scene::ScreenInfo::Current();
    return {screenPoint.x / static_cast<float>(screen.Width), screenPoint.y / static_cast<float>(screen.Height),
            screenPoint.z};
}

bool ProxyInput::IsAnyPopups(const UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider) {
    const auto* shared = sharedDataProvider.GetSharedData();
    if (shared == nullptr || shared->SceneData == nullptr || shared->SceneData->UIMain() == nullptr) return false;
    return uiMain.IsAnyPopups();
}

float ProxyInput::HeightOverWidth(const engine::scene::Camera* camera) {
    if (camera != nullptr) return static_cast<float>(camera->GetPixelHeight()) / static_cast<float>(camera->GetPixelWidth());
    const auto& screen = engine::scene::ScreenInfo::Current();
    return static_cast<float>(screen.Height) / static_cast<float>(screen.Width);
}

} // namespace Common::Ecs::Inputs

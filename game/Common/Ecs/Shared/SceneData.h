#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace Common::Ecs::Shared {

// The references a scene's author sets on the scene: each scene has one subclass.
class SceneData : public engine::scene::Component {
public:
    [[nodiscard]] engine::scene::Camera* MainCamera() const { return _mainCamera; }
    void SetMainCamera(engine::scene::Camera* camera) { _mainCamera = camera; }

protected:
    SceneData() = default;

private:
    engine::scene::Camera* _mainCamera = nullptr;
};

// The gameplay scene's references.
class CoreSceneData : public SceneData {};

// The lobby's references.
class LobbySceneData : public SceneData {};

} // namespace Common::Ecs::Shared

#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace UI {
class UIMain;
}

namespace Common::Ecs::Shared {

// The references a scene's author sets on the scene: each scene has one subclass.
class SceneData : public engine::scene::Component {
public:
    [[nodiscard]] engine::scene::Camera* MainCamera() const { return _mainCamera; }
    void SetMainCamera(engine::scene::Camera* camera) { _mainCamera = camera; }
    // The scene's window host; null in a scene without an interface.
    [[nodiscard]] ::UI::UIMain* UIMain() const { return _uiMain; }
    void SetUIMain(::UI::UIMain* uiMain) { _uiMain = uiMain; }
    // Where the scene wants its sound objects; null when it has no such object (or it is gone).
    [[nodiscard]] engine::scene::Transform* SoundsParent() const { return _soundsParent.Get(); }
    void SetSoundsParent(engine::scene::Transform* soundsParent) {
        _soundsParent = engine::scene::Handle<engine::scene::Transform>(soundsParent);
    }

protected:
    SceneData() = default;

private:
    engine::scene::Camera* _mainCamera = nullptr;
    ::UI::UIMain* _uiMain = nullptr;
    engine::scene::Handle<engine::scene::Transform> _soundsParent;
};

// The gameplay scene's references.
class CoreSceneData : public SceneData {};

// The lobby's references.
class LobbySceneData : public SceneData {};

} // namespace Common::Ecs::Shared

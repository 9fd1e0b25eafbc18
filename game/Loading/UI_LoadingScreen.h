#pragma once
#include "engine/scene/Component.h"

namespace engine::scene {
class SceneManager;
}

namespace Loading {

// The full-screen overlay that covers scene switches; one for the whole process. Its canvas draws
// over everything else while its object is active.
class UI_LoadingScreen final : public engine::scene::Component {
public:
    static constexpr const char* TemplateName = "UI_LoadingScreen";
    static constexpr const char* Caption = "Loading...";

    // The live overlay, made on first use on an object that survives scene switches.
    static UI_LoadingScreen& Instance(engine::scene::SceneManager& scenes);
    [[nodiscard]] static bool HasInstance() { return _instance != nullptr; }

    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const;

    void OnDestroy() override;

private:
    static UI_LoadingScreen* _instance;
};

} // namespace Loading

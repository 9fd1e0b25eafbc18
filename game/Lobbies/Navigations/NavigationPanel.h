#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Lobbies::Navigations {

// A page of the lobby that its navigation shows and hides.
class NavigationPanel : public engine::scene::Component {
public:
    // Activates the panel, runs its own reaction, then raises OnShown.
    void Show() {
        GetObject().SetActive(true);
        OnShow();
        OnShown.Emit();
    }
    // Deactivates the panel; raises nothing.
    void Hide() { GetObject().SetActive(false); }

    // Raised each time the panel is shown.
    engine::core::Signal<> OnShown;

protected:
    virtual void OnShow() {}
};

} // namespace Lobbies::Navigations

#pragma once
#include "Common/Utils/CallbackList.h"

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
        OnShown.Invoke();
    }
    // Deactivates the panel; raises nothing.
    void Hide() { GetObject().SetActive(false); }

    // Raised each time the panel is shown.
    Common::Utils::CallbackList<> OnShown;

protected:
    virtual void OnShow() {}
};

} // namespace Lobbies::Navigations

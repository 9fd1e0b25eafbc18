#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::scene {
class SceneObject;
}
namespace UI {
class UIMain;
}

namespace Common::Tutorials {

// The dim over the whole interface behind a highlighted element; hidden until a step asks for it.
class TutorialCanvasBlackout final : public engine::scene::Component {
public:
    // view is the darkening object; it is hidden at once.
    void Setup(engine::scene::SceneObject* view);
    void SetActiveView(bool isActive);
    [[nodiscard]] engine::scene::SceneObject* View() const { return _view.Get(); }

private:
    engine::scene::Handle<engine::scene::SceneObject> _view;
};

// Sorts between the windows and a highlighted element.
inline constexpr int TutorialCanvasBlackoutSortingOrder = 1;

// Makes the host's blackout as a screen-wide, half-dark canvas under it, hidden, and hands it to the host.
TutorialCanvasBlackout& CreateTutorialCanvasBlackout(::UI::UIMain& uiMain);

} // namespace Common::Tutorials

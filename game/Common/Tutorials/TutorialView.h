#pragma once
#include "Infrastructure/InjectionInstaller.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine::scene {
class SceneObject;
}
namespace engine::ui {
class Canvas;
}

namespace Common::Tutorials {

// On an element a tutorial points at: lifts it above the blackout and shows its hint objects while
// the tutorial highlights it.
class TutorialView final : public engine::scene::Component, public Infrastructure::IMonoBehaviourInjectable {
public:
    // canvas may be null: then only the hint objects follow.
    void Setup(engine::ui::Canvas* canvas, const std::vector<engine::scene::SceneObject*>& activeViews);
    // Takes the tuned sorting order.
    void Inject(Infrastructure::ProjectServicesProvider& provider) override;
    // Replaces the sorting order the element is lifted to.
    void Init(std::int32_t sortingOrder) { _tutorialCanvasSortingOrder = sortingOrder; }
    void SetActiveTutorial(bool isActive);
    [[nodiscard]] std::int32_t TutorialCanvasSortingOrder() const { return _tutorialCanvasSortingOrder; }

private:
    engine::scene::Handle<engine::ui::Canvas> _canvas;
    std::vector<engine::scene::Handle<engine::scene::SceneObject>> _activeViews;
    std::int32_t _tutorialCanvasSortingOrder = 2;
};

} // namespace Common::Tutorials

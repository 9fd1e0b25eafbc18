/*
 * Switches the highlight of one element on and off through its canvas and its hint objects. Setup
 * supplies the targets and Inject or Init the sorting order, which SetActiveTutorial reads only
 * when it turns the highlight on.
 */
#include "Common/Tutorials/TutorialView.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Common::Tutorials {

void TutorialView::Setup(engine::ui::Canvas* canvas, const std::vector<engine::scene::SceneObject*>& activeViews) {
    _canvas = engine::scene::Handle<engine::ui::Canvas>(canvas);
    _activeViews.clear();
    for (auto* view : activeViews) _activeViews.emplace_back(view);
}

void TutorialView::Inject(Infrastructure::ProjectServicesProvider& provider) {
    const auto& settings = provider.GetAssetProvider().Settings().TutorialSettings;
    // Falls back to the default of TutorialSettings when no settings are loaded. This overwrites a
    // value set earlier by Init.
    _tutorialCanvasSortingOrder = settings.Get() ? settings.Get()->TutorialCanvasSortingOrder : TutorialSettings{}.TutorialCanvasSortingOrder;
}

void TutorialView::SetActiveTutorial(bool isActive) {
    if (auto* canvas = _canvas.Get()) {
        canvas->OverrideSorting = isActive;
        // Switching off clears just the override and leaves the order number as it is.
        if (isActive) canvas->SortingOrder = _tutorialCanvasSortingOrder;
    }
    for (const auto& view : _activeViews) {
        if (auto* object = view.Get()) object->SetActive(isActive);
    }
}

} // namespace Common::Tutorials

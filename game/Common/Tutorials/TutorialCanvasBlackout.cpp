/*
 * Builds the dimming canvas under the interface host and switches it through a handle; when the
 * handle yields no object, the switch does nothing.
 */
#include "Common/Tutorials/TutorialCanvasBlackout.h"

#include "UI/UIMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Common::Tutorials {

void TutorialCanvasBlackout::Setup(engine::scene::SceneObject* view) {
    _view = engine::scene::Handle<engine::scene::SceneObject>(view);
    SetActiveView(false);
}

void TutorialCanvasBlackout::SetActiveView(bool isActive) {
    if (auto* view = _view.Get()) view->SetActive(isActive);
}

TutorialCanvasBlackout& CreateTutorialCanvasBlackout(::UI::UIMain& uiMain) {
    auto& holder = uiMain.GetObject().CreateChild("TutorialCanvasBlackout");
    auto& view = holder.CreateChild("Blackout");
    auto& canvas = view.AddComponent<engine::ui::Canvas>();
    // The order is 1, below the default of 2 that TutorialSettings gives a highlighted element, so
    // that element stays above the dim.
    canvas.SortingOrder = TutorialCanvasBlackoutSortingOrder;
    view.AddComponent<engine::ui::RectTransform>().Stretch();
    // It also takes the taps meant for what lies behind it.
    view.AddComponent<engine::ui::Image>().Color = {0, 0, 0, 0.7F};
    auto& blackout = holder.AddComponent<TutorialCanvasBlackout>();
    blackout.Setup(&view);
    // Handed over after Setup, so the host gets a blackout that already has its view and is
    // hidden.
    uiMain.SetTutorialCanvasBlackout(&blackout);
    return blackout;
}

} // namespace Common::Tutorials

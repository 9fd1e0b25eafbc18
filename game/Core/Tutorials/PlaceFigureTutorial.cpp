#include "Core/Tutorials/PlaceFigureTutorial.h"

#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Core::Tutorials {

PlaceFigureTutorial& BuildPlaceFigureTutorial(engine::scene::SceneObject& parent) {
    auto& object = parent.CreateChild("PlaceFigureTutorial");
    ::UI::WindowParts::Rect(object, {120, 120});
    ::UI::WindowParts::Picture(object, "place_figure_hand");
    // The hand points the way; the finger's drag must reach the figure beneath it.
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    group.BlocksRaycasts = false;
    group.Interactable = false;
    object.SetActive(false);
    return object.AddComponent<PlaceFigureTutorial>();
}

} // namespace Core::Tutorials

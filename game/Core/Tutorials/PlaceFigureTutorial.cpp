#include "Core/Tutorials/PlaceFigureTutorial.h"

#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"

namespace Core::Tutorials {

PlaceFigureTutorial& BuildPlaceFigureTutorial(engine::scene::SceneObject& parent) {
    auto& object = parent.CreateChild("PlaceFigureTutorial");
    ::UI::WindowParts::Rect(object, {120, 120});
    // Not hit by taps: the finger's drag must reach the figure beneath the hand.
    ::UI::WindowParts::Picture(object, "place_figure_hand");
    object.SetActive(false);
    return object.AddComponent<PlaceFigureTutorial>();
}

} // namespace Core::Tutorials

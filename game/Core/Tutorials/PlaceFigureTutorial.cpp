#include "Core/Tutorials/PlaceFigureTutorial.h"

#include "engine/scene/SceneObject.h"

namespace Core::Tutorials {

PlaceFigureTutorial& BuildPlaceFigureTutorial(engine::scene::SceneObject& parent) {
    return parent.CreateChild("PlaceFigureTutorial").AddComponent<PlaceFigureTutorial>();
}

} // namespace Core::Tutorials

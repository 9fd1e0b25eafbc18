#pragma once
#include "engine/scene/Component.h"

namespace engine::scene {
class SceneObject;
}

namespace Core::Tutorials {

// The hand that shows the first figure's way from its slot to the board; it marks the hand's object.
class PlaceFigureTutorial : public engine::scene::Component {};

// A window that carries the place-figure hand.
class IPlaceFigureTutorialHolder {
public:
    virtual ~IPlaceFigureTutorialHolder() = default;
    [[nodiscard]] virtual PlaceFigureTutorial* GetPlaceFigureTutorial() const = 0;
};

// Builds the hand under the run window's root, hidden until the tutorial shows it.
PlaceFigureTutorial& BuildPlaceFigureTutorial(engine::scene::SceneObject& parent);

} // namespace Core::Tutorials

#include "Core/UI/FlyTexts/UIFlyView.h"

#include "engine/scene/SceneObject.h"

namespace Core::UI::FlyTexts {

UIFlyView& BuildFlyView(engine::scene::SceneObject& parent) {
    return parent.CreateChild("FlyView").AddComponent<UIFlyView>();
}

} // namespace Core::UI::FlyTexts

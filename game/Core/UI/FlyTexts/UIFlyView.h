#pragma once
#include "engine/scene/Component.h"

namespace engine::scene {
class SceneObject;
}

// The run window's flying texts (damage, heal, dodge, instant kill, hints).
class UIFlyView : public engine::scene::Component {};

// A window that carries the flying texts.
class IGetUIFlyView {
public:
    virtual ~IGetUIFlyView() = default;
    [[nodiscard]] virtual UIFlyView* GetUIFlyView() = 0;
};

namespace Core::UI::FlyTexts {
// Builds the fly view (with its text templates) under the run window's root.
UIFlyView& BuildFlyView(engine::scene::SceneObject& parent);
} // namespace Core::UI::FlyTexts

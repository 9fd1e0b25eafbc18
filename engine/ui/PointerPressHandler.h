#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {

class UiRaycaster;

// Hears the pointer going down on its element: for things that act on the press itself, not on a
// click. The element is hit over its own rectangle even without a graphic, and a press on a child
// with no handler of its own reaches the nearest parent's. Handlers are runtime only: a copy made
// from a template starts without any.
class PointerPressHandler final : public scene::Component {
public:
    PointerPressHandler() = default;
    PointerPressHandler(const PointerPressHandler& other) : scene::Component(other) {}
    PointerPressHandler& operator=(const PointerPressHandler&) = delete;

    // Raised by each press, handlers in the order they connected.
    core::Signal<> OnPress;

    // The handler that owns the topmost hit at the point (on the hit object or a parent below its
    // root canvas); null when there is none.
    [[nodiscard]] static PointerPressHandler* FindAt(const UiRaycaster& raycaster, const glm::vec2& screenPoint);

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<PointerPressHandler>(*this);
    }
};

} // namespace engine::ui

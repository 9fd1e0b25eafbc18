#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::scene {

// Draws a coloured outline around its object's renderers while enabled (Component::SetEnabled).
class OutlineRenderer final : public Component {
public:
    glm::vec4 OutlineColor{1.0F};
    float OutlineWidth = 2;

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<OutlineRenderer>(*this); }
};

} // namespace engine::scene

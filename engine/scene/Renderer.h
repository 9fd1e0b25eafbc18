#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine::scene {

// What a front end draws for an object: a sprite or a mesh by asset name, tinted, in draw order
// (sorting layer by name, then order within it). Disabled renderers are not drawn.
class Renderer final : public Component {
public:
    std::string SpriteName;
    std::string MeshName;
    glm::vec4 Color{1.0F};
    std::string SortingLayer = "Default";
    int SortingOrder = 0;
    // Offset of the main texture, for scrolling surfaces.
    glm::vec2 TextureOffset{0.0F};

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }
};

} // namespace engine::scene

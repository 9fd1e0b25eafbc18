#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Material.h"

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
    // Shared with every renderer of the same material; null draws with Color alone. The drawn
    // colour is Color times the material's "_Color".
    std::shared_ptr<const Material> SharedMaterial;
    // Width and height in world units before the object's scale; 0 x 0 takes the sprite's own size.
    glm::vec2 DrawnSize{0.0F};

    [[nodiscard]] bool HasDrawnSize() const { return DrawnSize.x > 0 && DrawnSize.y > 0; }
    [[nodiscard]] glm::vec4 DrawnColor() const {
        return SharedMaterial != nullptr ? Color * SharedMaterial->GetColor(Material::ColorProperty) : Color;
    }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }
};

} // namespace engine::scene

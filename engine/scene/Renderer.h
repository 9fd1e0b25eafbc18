#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Material.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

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
    // Shared with every renderer of the same material; null draws with Color alone.
    std::shared_ptr<const Material> SharedMaterial;
    // Width and height in world units before the object's scale; 0 x 0 takes the sprite's own size.
    glm::vec2 DrawnSize{0.0F};
    // The renderer's own copy of its material's colours by property name ("_Color" tints, "_Black"
    // lifts the dark parts); a copied renderer gets its own copy, so a change reaches this object
    // only. Its colours win over the shared material's.
    std::map<std::string, glm::vec4, std::less<>> MaterialColors;

    [[nodiscard]] bool HasDrawnSize() const { return DrawnSize.x > 0 && DrawnSize.y > 0; }
    [[nodiscard]] bool HasMaterialColor(std::string_view name) const {
        return MaterialColors.find(name) != MaterialColors.end() || (SharedMaterial != nullptr && SharedMaterial->HasColor(name));
    }
    // Its own colour, else the shared material's, else white.
    [[nodiscard]] glm::vec4 GetMaterialColor(std::string_view name) const {
        if (const auto it = MaterialColors.find(name); it != MaterialColors.end()) return it->second;
        return SharedMaterial != nullptr ? SharedMaterial->GetColor(name) : glm::vec4(1.0F);
    }
    void SetMaterialColor(std::string_view name, const glm::vec4& color) { MaterialColors[std::string(name)] = color; }
    // What a front end draws with: Color times the tint, then lifted toward the dark colour.
    [[nodiscard]] glm::vec4 DrawColor() const {
        glm::vec4 color = Color * GetMaterialColor(Material::ColorProperty);
        if (HasMaterialColor("_Black")) {
            const glm::vec4 dark = GetMaterialColor("_Black");
            color = glm::vec4(glm::vec3(color) + glm::vec3(dark) * (glm::vec3(1.0F) - glm::vec3(color)), color.a);
        }
        return color;
    }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }
};

} // namespace engine::scene

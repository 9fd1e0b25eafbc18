#pragma once
#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <string_view>

namespace engine::scene {

// A named look shared by every renderer that uses it: colours by property name ("_Color" tints
// the drawn sprite). Stored in the resources as its own asset.
class Material {
public:
    static constexpr const char* ColorProperty = "_Color";

    std::map<std::string, glm::vec4, std::less<>> Colors;

    [[nodiscard]] bool HasColor(std::string_view property) const { return Colors.find(property) != Colors.end(); }
    // White for a property the material does not have.
    [[nodiscard]] glm::vec4 GetColor(std::string_view property = ColorProperty) const {
        const auto it = Colors.find(property);
        return it == Colors.end() ? glm::vec4(1.0F) : it->second;
    }
    void SetColor(std::string_view property, const glm::vec4& color) { Colors[std::string(property)] = color; }

    template <class V>
    void Fields(V& v) {
        v("Colors", Colors);
    }
};

} // namespace engine::scene

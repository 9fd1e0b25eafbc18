#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace engine::scene {

// One recorded debug shape. Line: From..To. Box: centre From, edge lengths To. Sphere: centre From.
struct GizmoShape {
    enum class Kind { Line, WireBox, Sphere, WireSphere };
    Kind Type = Kind::Line;
    glm::vec4 Color{1.0F};
    glm::vec3 From{0.0F};
    glm::vec3 To{0.0F};
    float Radius = 0;
};

// Records debug shapes in the current colour for a front end to draw later; nothing is drawn here.
class GizmoDrawer {
public:
    [[nodiscard]] const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }

    void DrawLine(const glm::vec3& from, const glm::vec3& to) {
        _shapes.push_back({GizmoShape::Kind::Line, _color, from, to, 0});
    }
    void DrawWireBox(const glm::vec3& center, const glm::vec3& size) {
        _shapes.push_back({GizmoShape::Kind::WireBox, _color, center, size, 0});
    }
    void DrawSphere(const glm::vec3& center, float radius) {
        _shapes.push_back({GizmoShape::Kind::Sphere, _color, center, center, radius});
    }
    void DrawWireSphere(const glm::vec3& center, float radius) {
        _shapes.push_back({GizmoShape::Kind::WireSphere, _color, center, center, radius});
    }

    // Shapes in the order drawn since the last Clear.
    [[nodiscard]] const std::vector<GizmoShape>& GetShapes() const { return _shapes; }
    // The front end clears after each drawing pass; the colour stays.
    void Clear() { _shapes.clear(); }

private:
    glm::vec4 _color{1.0F};
    std::vector<GizmoShape> _shapes;
};

} // namespace engine::scene

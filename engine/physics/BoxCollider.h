#pragma once
#include "engine/physics/Collider.h"

#include <memory>

namespace engine::physics {

// A box round the collider's centre, its size in the object's local units.
class BoxCollider : public Collider {
public:
    [[nodiscard]] const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        MarkShapeChanged();
    }

    // Turned with the object; each half extent scaled by the object's world scale on its axis.
    [[nodiscard]] Shape GetWorldShape() const override;
    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

private:
    glm::vec3 _size{1.0F};
};

} // namespace engine::physics

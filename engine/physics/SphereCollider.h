#pragma once
#include "engine/physics/Collider.h"

#include <memory>

namespace engine::physics {

// A ball round the collider's centre.
class SphereCollider : public Collider {
public:
    [[nodiscard]] float GetRadius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        MarkShapeChanged();
    }

    // The radius scaled by the largest axis of the object's world scale, so it stays a ball.
    [[nodiscard]] Shape GetWorldShape() const override;
    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

private:
    float _radius = 0.5F;
};

} // namespace engine::physics

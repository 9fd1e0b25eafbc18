#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include <memory>

namespace Common::Ecs::Physics {

// Caches the colliders of its object and active sub-objects on the entity when the object is
// registered.
class AllCollidersComponent final : public MonoEcsComponent {
public:
    AllCollidersComponent() = default;
    AllCollidersComponent(const AllCollidersComponent& other) = default;

    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<AllCollidersComponent>(*this);
    }
};

} // namespace Common::Ecs::Physics

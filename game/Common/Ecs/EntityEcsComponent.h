#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include <memory>

namespace Common::Ecs {

// Present on every registered scene object. Its operations are entry points for events set on the
// object (an animation event, a control event), so the object can end its own entity.
class EntityEcsComponent final : public AEcsComponent {
public:
    EntityEcsComponent() = default;

    void InitEcs(engine::ecs::World& /*world*/, engine::ecs::Entity /*entity*/) override {}

    // Sends the bound entity through the destroy pipeline; nothing while unbound or once it is deleted.
    void Destroy();

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<EntityEcsComponent>(*this);
    }
};

} // namespace Common::Ecs

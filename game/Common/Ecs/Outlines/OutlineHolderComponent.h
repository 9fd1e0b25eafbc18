#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include "engine/scene/Component.h"

#include <memory>

namespace Common::Ecs::Outlines {

// Publishes the outline renderers of its object and sub-objects (not those of sub-objects that are
// entities of their own) onto the entity.
class OutlineHolderComponent final : public MonoEcsComponent {
public:
    OutlineHolderComponent() = default;
    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<OutlineHolderComponent>(*this);
    }
};

// An outline renderer on an object that carries this is left to its own devices.
class IgnoreOutlineControl final : public engine::scene::Component {
public:
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<IgnoreOutlineControl>(*this);
    }
};

} // namespace Common::Ecs::Outlines

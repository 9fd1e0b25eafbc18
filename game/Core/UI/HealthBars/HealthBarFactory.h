#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"

#include <string_view>

namespace engine::scene {
class Camera;
class TemplateRegistry;
class Transform;
} // namespace engine::scene

namespace Core::UI::HealthBars {

// Makes the overhead bars of the battle's units.
struct HealthBarFactory {
    // A bar entity with a new instance of the template (it must carry a UIHealthBar) under holder,
    // following the unit's health bar point through the camera when the unit has a view. The unit
    // (a live entity of world) gets HealthBarHolder and is flagged for its first refresh. An
    // unknown template throws std::invalid_argument, one without a bar std::logic_error.
    static engine::ecs::Entity CreateHealthBar(const Common::Ecs::PackedEntityPtr& entity,
                                               engine::scene::TemplateRegistry& templates,
                                               std::string_view templateName, engine::scene::Transform* holder,
                                               engine::ecs::World& world, engine::scene::Camera* mainCamera);
};

} // namespace Core::UI::HealthBars

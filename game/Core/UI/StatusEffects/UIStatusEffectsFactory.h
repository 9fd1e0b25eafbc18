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

namespace Core::UI::StatusEffects {

// Makes the status rows over the battle's units.
struct UIStatusEffectsFactory {
    // A row entity with a new instance of the template (it must carry a UIStatusEffects) under
    // holder, following the unit's status point through the camera when the unit has a view. The
    // unit (a live entity of world) gets UIStatusEffectsHolder; rows refresh every pass. An
    // unknown template throws std::invalid_argument, one without a row std::logic_error.
    static engine::ecs::Entity CreateUIStatusEffects(engine::scene::TemplateRegistry& templates,
                                                     std::string_view templateName,
                                                     engine::scene::Transform* holder,
                                                     const Common::Ecs::PackedEntityPtr& entity,
                                                     engine::ecs::World& world, engine::scene::Camera* mainCamera);
};

} // namespace Core::UI::StatusEffects

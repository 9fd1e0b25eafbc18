#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/OutlineRenderer.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Common::Ecs::Outlines {

// The outline renderers that belong to the entity.
struct OutlineHolder {
    std::vector<engine::scene::Handle<engine::scene::OutlineRenderer>> Outlines;
};

// While present the entity is outlined in this colour (read when the outline goes on).
struct OutlineRequest {
    glm::vec4 Color{1.0F};
};

// While present the entity is outlined in the renderers' own colour.
struct OutlineAlways {};

// The entity's outlines are on.
struct Outlined {};

} // namespace Common::Ecs::Outlines

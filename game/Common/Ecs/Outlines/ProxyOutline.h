#pragma once
#include "Common/Ecs/Outlines/OutlineComponents.h"

#include "engine/scene/Transform.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Common::Ecs::Outlines {

struct ProxyOutline {
    using Outlines = std::vector<engine::scene::Handle<engine::scene::OutlineRenderer>>;

    // The entity's renderers below transform, without those whose object ignores outline control.
    [[nodiscard]] static Outlines GetOutlines(const engine::scene::Transform& transform);
    // Enables or disables each renderer that still exists.
    static void SetSelect(const OutlineHolder& holder, bool isSelect) { SetSelect(holder.Outlines, isSelect); }
    static void SetSelect(const Outlines& outlines, bool isSelect);
    static void SetColor(const OutlineHolder& holder, const glm::vec4& color);
};

} // namespace Common::Ecs::Outlines

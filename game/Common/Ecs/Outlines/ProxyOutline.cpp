/*
 * Collects outline renderers under a transform and applies enabled state and colour to them.
 * OutlineHolderComponent gathers the list once at registration, and the outline systems then work
 * from that stored list, so renderers added later are not included.
 */
#include "Common/Ecs/Outlines/ProxyOutline.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Outlines/OutlineHolderComponent.h"
#include "Common/Ecs/ProxyEcs.h"

#include "engine/scene/SceneObject.h"

namespace Common::Ecs::Outlines {

ProxyOutline::Outlines ProxyOutline::GetOutlines(const engine::scene::Transform& transform) {
    Outlines outlines;
    for (auto* renderer : ProxyEcs::GetComponentsInChildren<engine::scene::OutlineRenderer>(transform)) {
        if (renderer->GetObject().GetComponent<IgnoreOutlineControl>() != nullptr) continue;
        outlines.emplace_back(renderer);
    }
    return outlines;
}

void ProxyOutline::SetSelect(const Outlines& outlines, bool isSelect) {
    for (const auto& outline : outlines) {
        // A handle yields null once its renderer is gone, so stale entries are skipped and stay in
        // the list.
        if (auto* renderer = outline.Get()) renderer->SetEnabled(isSelect);
    }
}

void ProxyOutline::SetColor(const OutlineHolder& holder, const glm::vec4& color) {
    for (const auto& outline : holder.Outlines) {
        if (auto* renderer = outline.Get()) renderer->OutlineColor = color;
    }
}

void OutlineHolderComponent::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    // The assignment replaces the whole list, so a repeated registration leaves no duplicates.
    EcsFactory::GetOrCreate<OutlineHolder>(entity, world).Outlines = ProxyOutline::GetOutlines(GetTransform());
}

} // namespace Common::Ecs::Outlines

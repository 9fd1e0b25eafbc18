#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/PackedEntity.h"

#include <span>
#include <vector>

namespace Common::Ecs::Destroy {

// Parent links between entities, so that an entity takes its children with it when it goes.
struct EcsParentFactory {
    // Moves the entity under parent (appended last). Both must be valid; throws
    // std::invalid_argument otherwise, and when parent is the entity itself or one of its
    // descendants, which would make the links a loop. Nothing changes then.
    static void SetParent(const PackedEntityPtr& entity, const PackedEntityPtr& parent);
    // Takes a valid entity out of its parent's list; nothing for an invalid or parentless one.
    static void Unparent(const PackedEntityPtr& entity);
    // Unparent on each entity in turn, with one pass over each parent's list however many of its
    // children leave, so unlinking every child of a large parent stays linear.
    static void UnparentAll(std::span<const PackedEntityPtr> entities);
    // The children in link order; with bRecursive, then each child's own recursive result in
    // child order (C1, C2, G1, G2). Empty for an invalid entity or one without EcsChilds.
    [[nodiscard]] static std::vector<PackedEntityPtr> GetChilds(const PackedEntityPtr& entity, bool bRecursive);
    // The same, appended to list, so a caller can reuse one list.
    static void AppendChilds(const PackedEntityPtr& entity, bool bRecursive, std::vector<PackedEntityPtr>& list);

    // The valid direct children that have T, in order.
    template <class T>
    [[nodiscard]] static std::vector<PackedEntityPtr> GetChilds(const PackedEntityPtr& entity) {
        std::vector<PackedEntityPtr> found;
        if (!EcsFactory::Has<EcsChilds>(Packed(entity))) return found;
        for (const auto& child : EcsFactory::Get<EcsChilds>(Packed(entity)).Childs()) {
            if (child && EcsFactory::Has<T>(child->Entity)) found.push_back(child);
        }
        return found;
    }

    // True when ancestor is reached by walking up entity's parent links.
    [[nodiscard]] static bool IsDescendantOf(const PackedEntityPtr& entity, const PackedEntityPtr& ancestor);

private:
    static const engine::ecs::PackedEntityWithWorld& Packed(const PackedEntityPtr& entity) {
        static const engine::ecs::PackedEntityWithWorld none{};
        return entity ? entity->Entity : none;
    }
};

} // namespace Common::Ecs::Destroy

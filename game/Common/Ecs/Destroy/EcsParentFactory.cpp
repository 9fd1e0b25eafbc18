/*
 * Keeps the two sides of the parent link in step: EcsParent on the child and the list in EcsChilds
 * on the parent. Linking, unlinking and bulk unlinking change both sides, while the queries walk
 * down through the lists or up through the parents. Both walks rely on the links forming no loop,
 * which SetParent makes sure of before it changes anything.
 */
#include "Common/Ecs/Destroy/EcsParentFactory.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_set>

namespace Common::Ecs::Destroy {

void EcsParentFactory::SetParent(const PackedEntityPtr& entity, const PackedEntityPtr& parent) {
    if (!EcsFactory::IsValid(entity) || !EcsFactory::IsValid(parent)) {
        throw std::invalid_argument("SetParent needs a valid entity and a valid parent");
    }
    // Compares by identity and by packed value, as two references may name the same entity. A loop
    // let through here would make the recursive AppendChilds and the climb in IsDescendantOf run
    // without end.
    if (entity == parent || entity->Entity == parent->Entity || IsDescendantOf(parent, entity)) {
        throw std::invalid_argument("SetParent: an entity can't be parented under itself or its descendants");
    }
    // Leaves the old parent first, so the entity is never in two lists; setting the same parent
    // again moves it to the end of that list.
    Unparent(entity);
    EcsFactory::GetOrCreate<EcsParent>(entity->Entity).Entity = parent;
    EcsFactory::GetOrCreate<EcsChilds>(parent->Entity).Childs().push_back(entity);
}

void EcsParentFactory::Unparent(const PackedEntityPtr& entity) {
    if (!EcsFactory::Has<EcsParent>(Packed(entity))) return;
    // Copied, because the component it is read from is deleted at the end.
    const PackedEntityPtr parent = EcsFactory::Get<EcsParent>(entity->Entity).Entity;
    if (EcsFactory::Has<EcsChilds>(Packed(parent))) {
        auto& childs = EcsFactory::Get<EcsChilds>(parent->Entity).Childs();
        // From the back: children usually leave last first, which then costs nothing.
        const auto it = std::find(childs.rbegin(), childs.rend(), entity);
        // A reverse iterator's base() points one element further on, hence the next(): in a list
        // of 10, 20, 30, a hit on 20 has its base at 30, and the next one's base at 20.
        if (it != childs.rend()) childs.erase(std::next(it).base());
    }
    EcsFactory::Del<EcsParent>(entity->Entity);
}

// Drops the child side of each link first, then sweeps each distinct parent's list once, so 1000
// children of one parent cost one sweep instead of 1000 searches. An entity given twice is skipped
// the second time, its EcsParent being gone. Remaining children keep their order.
void EcsParentFactory::UnparentAll(std::span<const PackedEntityPtr> entities) {
    std::unordered_set<const PackedEntity*> leaving;
    std::vector<PackedEntityPtr> parents;
    std::unordered_set<const PackedEntity*> seenParents;
    for (const PackedEntityPtr& entity : entities) {
        if (!EcsFactory::Has<EcsParent>(Packed(entity))) continue;
        const PackedEntityPtr parent = EcsFactory::Get<EcsParent>(entity->Entity).Entity;
        leaving.insert(entity.get());
        if (seenParents.insert(parent.get()).second) parents.push_back(parent);
        EcsFactory::Del<EcsParent>(entity->Entity);
    }
    for (const PackedEntityPtr& parent : parents) {
        if (!EcsFactory::Has<EcsChilds>(Packed(parent))) continue;
        std::erase_if(EcsFactory::Get<EcsChilds>(parent->Entity).Childs(),
                      [&leaving](const PackedEntityPtr& child) { return leaving.contains(child.get()); });
    }
}

std::vector<PackedEntityPtr> EcsParentFactory::GetChilds(const PackedEntityPtr& entity, bool bRecursive) {
    std::vector<PackedEntityPtr> list;
    AppendChilds(entity, bRecursive, list);
    return list;
}

// Adds the direct children first, then each child's own subtree in turn. If 1 has 2 and 3, 2 has
// 4, 4 has 6 and 3 has 5, the list gets 2, 3, 4, 6, 5. Earlier contents of the list are kept.
void EcsParentFactory::AppendChilds(const PackedEntityPtr& entity, bool bRecursive,
                                    std::vector<PackedEntityPtr>& list) {
    if (!EcsFactory::Has<EcsChilds>(Packed(entity))) return;
    const auto& childs = EcsFactory::Get<EcsChilds>(entity->Entity).Childs();
    const size_t first = list.size();
    list.insert(list.end(), childs.begin(), childs.end());
    if (!bRecursive) return;
    // Fixed before the loop: entries the recursive calls append have been expanded already, and
    // visiting them again would list their children twice.
    const size_t last = list.size();
    for (size_t i = first; i < last; ++i) {
        // Copied: appending may move the list.
        const PackedEntityPtr child = list[i];
        AppendChilds(child, true, list);
    }
}

// Starts at the entity's parent, so an entity is not its own descendant. The climb ends with false
// at the first reference that has no EcsParent.
bool EcsParentFactory::IsDescendantOf(const PackedEntityPtr& entity, const PackedEntityPtr& ancestor) {
    if (!EcsFactory::IsValid(ancestor)) return false;
    PackedEntityPtr current = entity;
    while (EcsFactory::Has<EcsParent>(Packed(current))) {
        current = EcsFactory::Get<EcsParent>(current->Entity).Entity;
        if (current == ancestor || (current && current->Entity == ancestor->Entity)) return true;
    }
    return false;
}

} // namespace Common::Ecs::Destroy

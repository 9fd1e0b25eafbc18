/*
 * Flattens the tree under an entity that has both Destroy and EcsChilds: the whole subtree is
 * listed first, then each member is cut loose and marked.
 */
#include "Common/Ecs/Destroy/UnpackChildsBeforeDestroySystem.h"

#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"

namespace Common::Ecs::Destroy {

void UnpackChildsBeforeDestroySystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& views = world.GetPool<GameObjectComponent>();
    for (const Entity parent : _filter.Value()) {
        _descendants.clear();
        // Listed before the loop because Unparent edits the child lists this walk reads.
        EcsParentFactory::AppendChilds(EcsFactory::GetPackedEntity(parent, world), true, _descendants);
        for (const PackedEntityPtr& descendant : _descendants) {
            // Deleted earlier, or its id now belongs to another entity.
            if (!EcsFactory::IsValid(descendant)) continue;
            EcsParentFactory::Unparent(descendant);
            const Entity entity = descendant->Entity.Id;
            // A descendant may carry the mark already, and GetOrCreate then leaves it as it is.
            EcsFactory::GetOrCreate<Destroy>(entity, world);
            if (!views.Has(entity)) continue;
            if (auto* object = views.Get(entity).GameObject.Get()) object->SetParent(nullptr, false);
        }
    }
    _descendants.clear();
}

} // namespace Common::Ecs::Destroy

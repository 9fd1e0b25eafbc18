#include "Common/Ecs/Destroy/DestroySystems.h"

#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/scene/SceneObject.h"

namespace Common::Ecs::Destroy {

void UnpackChildsBeforeDestroySystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& views = world.GetPool<GameObjectComponent>();
    for (const Entity parent : _filter.Value()) {
        _descendants.clear();
        EcsParentFactory::AppendChilds(EcsFactory::GetPackedEntity(parent, world), true, _descendants);
        // Deleted earlier, or its id now belongs to another entity.
        std::erase_if(_descendants, [](const PackedEntityPtr& descendant) { return !EcsFactory::IsValid(descendant); });
        // Unlinked and lifted all at once: one by one, a parent of many children costs their square.
        EcsParentFactory::UnparentAll(_descendants);
        _objects.clear();
        for (const PackedEntityPtr& descendant : _descendants) {
            const Entity entity = descendant->Entity.Id;
            EcsFactory::GetOrCreate<Destroy>(entity, world);
            if (!views.Has(entity)) continue;
            if (auto* object = views.Get(entity).GameObject.Get()) _objects.push_back(object);
        }
        engine::scene::SceneObject::DetachAll(_objects);
    }
    _descendants.clear();
    _objects.clear();
}

} // namespace Common::Ecs::Destroy

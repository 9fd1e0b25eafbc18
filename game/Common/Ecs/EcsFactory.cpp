/*
 * Ties a scene object to an entity in both directions: its entity-aware components learn the
 * entity and world, and the entity receives handles to the object and its transform. CreateObject
 * is the same path with a freshly instantiated template and a new entity.
 */
#include "Common/Ecs/EcsFactory.h"

#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace Common::Ecs {

engine::scene::SceneObject& EcsFactory::RegisterInEcs(engine::scene::SceneObject& object, World& world,
                                                      std::optional<Entity> entity) {
    const Entity bound = entity ? *entity : world.NewEntity();
    if (object.GetComponent<EntityEcsComponent>() == nullptr) object.AddComponent<EntityEcsComponent>();
    // Each component is bound whole before the next one is touched; an InitEcs may add components.
    for (AEcsComponent* component : object.GetComponents<AEcsComponent>()) {
        // The binding is complete before InitEcs runs, so code there can use the EcsFactory
        // component forms, whose BoundWorld throws for an unbound component.
        component->SetEcsEntity(bound);
        component->SetIsEcsInited(true);
        component->SetWorld(world);
        component->InitEcs(world, bound);
    }
    // Recorded after the loop, so an InitEcs cannot count on finding these two; any already on the
    // entity are overwritten.
    GetOrCreate<GameObjectComponent>(bound, world).GameObject = engine::scene::ObjectHandle(object);
    GetOrCreate<TransformComponent>(bound, world).Transform =
        engine::scene::Handle<engine::scene::Transform>(object.GetTransform());
    return object;
}

engine::scene::SceneObject& EcsFactory::CreateObject(engine::scene::TemplateRegistry& templates,
                                                     std::string_view templateName, World& world) {
    return RegisterInEcs(templates.Instantiate(templateName), world);
}

} // namespace Common::Ecs

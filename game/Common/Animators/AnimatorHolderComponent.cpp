/*
 * Looks up a component under the scene object when its entity is set up and stores a handle to it
 * in an ECS holder. Both InitEcs methods follow the same path and differ only in the type they
 * look for.
 */
#include "Common/Animators/AnimatorHolderComponent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Common::Animators {

void AnimatorHolderComponent::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    auto* animator = GetObject().GetComponentInChildren<engine::animation::Animator>();
    if (animator == nullptr) {
        engine::core::Log::Error("Animator not found. Path = " + Utils::Helper::GetPathInScene(GetObject()));
        // Leaving before GetOrCreate means a miss creates no holder with an empty handle.
        return;
    }
    Ecs::EcsFactory::GetOrCreate<AnimatorHolder>(entity, world).Animator = engine::scene::Handle(animator);
}

void TransformRotatorHolderComponent::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    auto* rotator = GetObject().GetComponentInChildren<Utils::TransformRotator>();
    if (rotator == nullptr) {
        engine::core::Log::Error("TransformRotator not found. Path = " + Utils::Helper::GetPathInScene(GetObject()));
        return;
    }
    // An existing holder is reused, and its handle is replaced by the one just found.
    Ecs::EcsFactory::GetOrCreate<TransformRotatorHolder>(entity, world).TransformRotator =
        engine::scene::Handle(rotator);
}

} // namespace Common::Animators

#pragma once
#include "Common/Ecs/AEcsComponent.h"
#include "Common/Utils/TransformRotator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace Common::Animators {

// The entity's animator, found below its object at registration.
struct AnimatorHolder {
    engine::scene::Handle<engine::animation::Animator> Animator;
};

// The entity's rotator, found the same way.
struct TransformRotatorHolder {
    engine::scene::Handle<Utils::TransformRotator> TransformRotator;
};

// Publishes the first active animator on its object or below it onto the entity.
class AnimatorHolderComponent final : public Ecs::MonoEcsComponent {
public:
    AnimatorHolderComponent() = default;
    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<AnimatorHolderComponent>(*this);
    }
};

// Publishes the first active TransformRotator on its object or below it onto the entity.
class TransformRotatorHolderComponent final : public Ecs::MonoEcsComponent {
public:
    TransformRotatorHolderComponent() = default;
    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<TransformRotatorHolderComponent>(*this);
    }
};

} // namespace Common::Animators

#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/ViewComponents.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Common::Movements {

// A running straight move of the entity's scene object, in world space, over MaxTime seconds.
struct LinearMovement {
    glm::vec3 StartPosition{0.0F};
    glm::vec3 EndPosition{0.0F};
    float CurrentTime = 0;
    float MaxTime = 0;
};

// Moves each object along its LinearMovement on scaled time, turned so that its local x axis
// points along the ground projection of the travel, and drops the movement at its end point.
class LinearMovementSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

    // The pose a travelling object takes: a quarter turn about x, then the heading about y.
    [[nodiscard]] static glm::quat TravelRotation(const glm::vec3& start, const glm::vec3& end);

private:
    engine::ecs::FilterInject<engine::ecs::Inc<LinearMovement, Ecs::TransformComponent>> _linearMovementFilter{this};
    engine::ecs::PoolInject<LinearMovement> _movements{this};
    engine::ecs::PoolInject<Ecs::TransformComponent> _transforms{this};
};

class MovementFeature final : public Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit MovementFeature(Infrastructure::ISystemFactory& systemFactory) {
        Ecs::Features::ProxyFeature::Add(*this, systemFactory.Create<LinearMovementSystem>());
    }
};

} // namespace Common::Movements

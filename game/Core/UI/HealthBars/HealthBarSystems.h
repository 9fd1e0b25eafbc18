#pragma once
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"

namespace Core::UI::HealthBars {

// One-frame flag on a unit asking for a refresh of its bar.
struct UpdateHealthBar {};

namespace Systems {
class SetValueHealthBarSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems&) override {}
};
class CharacterHealthBarVisibilitySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems&) override {}
};
class EnemyHealthBarVisibilitySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems&) override {}
};
} // namespace Systems

} // namespace Core::UI::HealthBars

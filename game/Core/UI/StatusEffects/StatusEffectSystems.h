#pragma once
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"

namespace Core::UI::StatusEffects::Systems {

class UIStatusEffectsSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems&) override {}
};

} // namespace Core::UI::StatusEffects::Systems

#pragma once
#include "Common/Ecs/Inputs/PlayerInput.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Inputs {

// Keeps the touch position only in the pass in which the touch began.
class BeginTouchInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};
} // namespace Common::Ecs::Inputs

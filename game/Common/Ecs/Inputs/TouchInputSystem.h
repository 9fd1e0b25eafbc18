#pragma once
#include "Common/Ecs/Inputs/PlayerInput.h"
#include "engine/di/Deps.h"
#include "engine/input/Input.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Inputs {

// The first finger of the device becomes the touch position and phase of the input record.
class TouchInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<engine::input::Input>;
    explicit TouchInputSystem(const engine::input::Input& input) : _input(input) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    const engine::input::Input& _input;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};
} // namespace Common::Ecs::Inputs

#pragma once
#include "Common/Ecs/Inputs/PlayerInput.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/di/Deps.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Inputs {

// A press holds where it began until the finger moves StopHoldDelta of the screen width away;
// after that the touch holds nothing until the next one begins.
class HoldInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider>;
    HoldInputSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras)
        : _assets(assets), _cameras(cameras) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    Infrastructure::AssetProvider& _assets;
    const Infrastructure::CameraProvider& _cameras;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};
} // namespace Common::Ecs::Inputs
